#!/usr/bin/env python3
"""Learns the photo reader's colour model from labelled photos and measures the reader.

  photo_model.py model PROBE DIR [SOURCE...]   writes vision/colour_model.inc, learnt from the
                                               photos of DIR/labels.jsonl (of the sources named,
                                               all when none)
  photo_model.py accuracy PROBE DIR            prints top-1 and top-3 per source, with each source
                                               held out of the learning, the choice of the
                                               temperature included, and measured, and with the
                                               built-in model; then the colour confusion table

PROBE is the built barvohm-vision-probe. A source is the first folder of a photo's file name.
A model weighs every feature, each by its learnt spread, or on a painted body (the probe's bandOnly)
the band's own colour only. Its temperature and floor share, which soften the likelihoods for a
camera not seen, are chosen among TEMPERATURES and FLOOR_SHARES by leaving each learning source out
in turn: the pair that gives the bands left out their labelled colours the likeliest, on the mean
over sources. So the choice, like the model, is made without the photos it is measured on.
"""
import json
import math
import os
import subprocess
import sys
import tempfile
from collections import Counter, defaultdict

import numpy

COLOURS = ["black", "brown", "red", "orange", "yellow", "green", "blue", "violet", "grey",
           "white", "gold", "silver"]
FEATURES = 9
# The features weighed on a painted body, the band's own colour (vision/colour_model.h).
BAND_ONLY_FEATURES = 3
# The least variance of each feature, so that a colour seen a few times does not become a point:
# 3 units of L*a*b*, a tenth in the ratio's logarithm.
VARIANCE_FLOOR = [9.0] * 6 + [0.01] * 3
ROUNDS = 4
# The temperatures tried: at 8, a colour e^8 times likelier than another counts e times, and the
# decoder's priors much more; above it the colours hardly count. The shares of a band's likelihood
# the reader spreads evenly over the colours (vision/colour_model.h) tried: at a half, a band's
# colour counts as much as the chance that it is misread.
TEMPERATURES = [1, 1.5, 2, 3, 4, 6, 8]
FLOOR_SHARES = [0.02, 0.05, 0.1, 0.2, 0.3, 0.5]


def labels(directory):
    with open(os.path.join(directory, "labels.jsonl"), encoding="utf-8") as lines:
        return [json.loads(line) for line in lines if line.strip()]


def source(label):
    return label["file"].split("/")[0]


def probe(program, directory, photos, model=None):
    """The probe's record of each photo, by file name."""
    command = [program]
    with tempfile.NamedTemporaryFile("w", suffix=".json") as model_file:
        if model:
            json.dump(model, model_file)
            model_file.flush()
            command += ["--model", model_file.name]
        paths = [os.path.join(directory, label["file"]) for label in photos]
        output = subprocess.run(command + paths, check=True, capture_output=True, text=True).stdout
    records = [json.loads(line) for line in output.splitlines()]
    return {label["file"]: record for label, record in zip(photos, records)}


def log_likelihood(model, colour, features, band_only):
    index = COLOURS.index(colour)
    total = 0.0
    for f in range(BAND_ONLY_FEATURES if band_only else FEATURES):
        variance = model["variance"][index][f]
        d = features[f] - model["mean"][index][f]
        total -= 0.5 * (d * d / variance + math.log(variance))
    return total


def directions(count):
    """The two ways a label's bands can lie on as many bands found: in order or reversed."""
    forward = list(range(count))
    return [forward, forward[::-1]]


def widest_gap_last(record, order):
    """The first guess of the direction: the widest gap before the last band."""
    spans = record["spans"]
    gaps = [abs(spans[order[i + 1]][0] - spans[order[i]][1]) for i in range(len(order) - 1)]
    return gaps[-1] >= max(gaps)


def aligned(photos, records, model):
    """Each band of the photos whose bands were all found and nothing else, with its labelled
    colour: (colour, features, band only, source). Where the finder took a shadow for a band or
    missed one, the bands that remain are matched to the wrong colours as often as not. The
    direction is the one the model finds likelier, or without a model the one with the widest gap
    last."""
    bands = []
    for label in photos:
        record = records[label["file"]]
        features = record["features"]
        if len(features) != len(label["bands"]):
            continue
        orders = directions(len(features))
        if model is None:
            best = next((o for o in orders if widest_gap_last(record, o)), orders[0])
        else:
            best = max(orders, key=lambda o: sum(
                log_likelihood(model, c, features[i], record["bandOnly"])
                for c, i in zip(label["bands"], o)))
        bands += [(colour, features[index], record["bandOnly"], source(label))
                  for colour, index in zip(label["bands"], best)]
    return bands


def learn(photos, records):
    """The model learnt from the photos, and how many bands of each colour it was learnt from."""
    model = None
    found = {}
    for _ in range(ROUNDS):
        found = defaultdict(list)
        for colour, features, _, _ in aligned(photos, records, model):
            found[colour].append(features)
        model = fit({colour: numpy.asarray(bands, float) for colour, bands in found.items()})
    return model, {colour: len(bands) for colour, bands in found.items()}


def log_named(model, bands):
    """The mean logarithm of the likelihood the reader gives each band's labelled colour."""
    total = 0.0
    for colour, features, band_only, _ in bands:
        logs = [log_likelihood(model, c, features, band_only) / model["temperature"]
                for c in COLOURS]
        best = max(logs)
        weights = [math.exp(l - best) for l in logs]
        share = weights[COLOURS.index(colour)] / sum(weights)
        floor = model["floorShare"]
        total += math.log((1 - floor) * share + floor / len(COLOURS))
    return total / len(bands) if bands else 0.0


def choose_softening(photos, records):
    """The temperature and floor share for a model of these photos: each source left out in turn
    and measured on a model learnt on the others, the pair that gives their labelled colours the
    likeliest."""
    sources = sorted({source(l) for l in photos})
    if len(sources) < 2:
        sys.exit("the softening is chosen by leaving a source out: name two sources at least")
    folds = []
    for left_out in sources:
        model, _ = learn([l for l in photos if source(l) != left_out], records)
        folds.append((model, aligned([l for l in photos if source(l) == left_out], records, model)))

    def mean_log_named(softening):
        temperature, floor = softening
        total = 0.0
        for model, bands in folds:
            total += log_named(dict(model, temperature=temperature, floorShare=floor), bands)
        return total / len(folds)
    return max(((t, f) for t in TEMPERATURES for f in FLOOR_SHARES), key=mean_log_named)


def fit(samples):
    """The model from each colour's samples, rows of features. The differences from the body are
    learnt from the bands on painted bodies too, though not weighed there: they widen those
    differences' spread, so that a camera showing a beige body unlike the learning cameras still
    reads (a source held out read 36 % first when they were left out, 61 % with them)."""
    # A colour the learning photos never show could lie anywhere the bands do: it takes the mean
    # and spread of all the bands, and so wins only a band that fits no colour seen.
    everything = numpy.vstack(list(samples.values()))
    model = {"mean": [], "variance": [], "temperature": 1, "floorShare": 0}
    for colour in COLOURS:
        values = samples.get(colour, everything)
        mean = values.mean(axis=0)
        variance = values.var(axis=0)
        if colour in samples:
            variance = numpy.maximum(VARIANCE_FLOOR, variance)
        model["mean"].append([float(x) for x in mean])
        model["variance"].append([float(x) for x in variance])
    return model


def write_inc(model, path, sources):
    def rows(table):
        return ",\n".join("    {" + ", ".join(f"{x:.4f}" for x in row) + "}" for row in table)
    with open(path, "w", encoding="utf-8") as out:
        out.write("// Generated by scripts/photo_model.py from the labelled photos of: "
                  + ", ".join(sources) + ".\n")
        out.write("// Make it again: scripts/photo_model.sh DIR. Colours in this order: "
                  + " ".join(COLOURS) + ".\n")
        out.write(f"// The temperature: {model['temperature']}; the floor share:"
                  f" {model['floorShare']}.\n")
        out.write("{{{\n" + rows(model["mean"]) + "}},\n {{\n" + rows(model["variance"])
                  + "}},\n " + f"{model['temperature']},\n {model['floorShare']}" + "}\n")


def close(a, b):
    return abs(a - b) <= 1e-6 * max(abs(a), abs(b), 1e-12)


def score(photos, records):
    """Top-1 and top-3 counts, and the colour confusion of the best readings."""
    first = three = 0
    confusion = Counter()
    for label in photos:
        readings = records[label["file"]]["readings"]
        values = [r["ohms"] for r in readings]
        first += bool(values) and close(values[0], label["ohms"])
        three += any(close(v, label["ohms"]) for v in values[:3])
        if readings and len(readings[0]["colours"]) == len(label["bands"]):
            confusion.update(zip(label["bands"], readings[0]["colours"]))
    return first, three, confusion


def percent(count, total):
    return f"{100 * count / total:5.1f} %" if total else "   -  "


def accuracy(program, directory):
    photos = labels(directory)
    sources = sorted({source(l) for l in photos})
    records = probe(program, directory, photos)
    print(f"{'source':40} {'photos':>6} {'held-out top-1':>15} {'top-3':>8}"
          f" {'all-learnt top-1':>17} {'top-3':>8}")
    built_in = records
    totals = [0, 0, 0, 0, 0]
    confusion = Counter()
    for held in sources:
        measured = [l for l in photos if source(l) == held]
        learning = [l for l in photos if source(l) != held]
        model, _ = learn(learning, records)
        model["temperature"], model["floorShare"] = choose_softening(learning, records)
        print(f"{held}: learnt on the others, at the temperature {model['temperature']} and the"
              f" floor share {model['floorShare']}", file=sys.stderr)
        held_records = probe(program, directory, measured, model)
        first, three, held_confusion = score(measured, held_records)
        confusion += held_confusion
        all_first, all_three, _ = score(measured, built_in)
        n = len(measured)
        totals = [t + x for t, x in zip(totals, [n, first, three, all_first, all_three])]
        print(f"{held:40} {n:6} {percent(first, n):>15} {percent(three, n):>8}"
              f" {percent(all_first, n):>17} {percent(all_three, n):>8}")
    n = totals[0]
    print(f"{'all':40} {n:6} {percent(totals[1], n):>15} {percent(totals[2], n):>8}"
          f" {percent(totals[3], n):>17} {percent(totals[4], n):>8}")
    print("\nColour confusion of the best readings, each source held out (rows: label, columns:"
          " read), where the band counts agree:")
    short = [c[:4] for c in COLOURS]
    print(f"{'':7}" + "".join(f"{s:>6}" for s in short))
    for truth in COLOURS:
        print(f"{truth:7}" + "".join(f"{confusion[(truth, read)] or '.':>6}" for read in COLOURS))


def main():
    if len(sys.argv) < 4 or sys.argv[1] not in ("model", "accuracy"):
        sys.exit(__doc__)
    program, directory = sys.argv[2], sys.argv[3]
    if sys.argv[1] == "accuracy":
        accuracy(program, directory)
        return
    photos = labels(directory)
    chosen = sys.argv[4:] or sorted({source(l) for l in photos})
    photos = [l for l in photos if source(l) in chosen]
    records = probe(program, directory, photos)
    model, counts = learn(photos, records)
    model["temperature"], model["floorShare"] = choose_softening(photos, records)
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "vision",
                        "colour_model.inc")
    write_inc(model, path, chosen)
    print(f"at the temperature {model['temperature']} and the floor share {model['floorShare']},"
          " learnt from " + ", ".join(f"{c} {counts.get(c, 0)}" for c in COLOURS))


if __name__ == "__main__":
    main()
