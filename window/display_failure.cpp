#include "display_failure.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace barvohm {
namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> heldMessages;

void passOnHeldMessages() {
    for (const HeldMessage& held : std::as_const(heldMessages)) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
        previousHandler(held.type, context, held.text);
    }
    heldMessages.clear();
}

// Whether a message held so far is a platform plugin's word that it reached no display: Qt's own
// for X and for Wayland.
bool displayUnreachable() {
    return std::any_of(heldMessages.cbegin(), heldMessages.cend(), [](const HeldMessage& held) {
        return held.text.contains(QLatin1String("could not connect to display")) ||
               held.text.contains(QLatin1String("Failed to create wl_display"));
    });
}

void reportDisplayFailure(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        heldMessages.append({type, QByteArray(context.category), text});
        return;
    }
    // Any other fatal failure, such as a missing plugin, keeps Qt's own words.
    if (!displayUnreachable()) {
        passOnHeldMessages();
        previousHandler(type, context, text);
        return;
    }
    std::fprintf(stderr, "%s\n", kNoDisplayMessage);
    std::fflush(stderr);
    // Qt would abort as soon as this handler returns.
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

DisplayFailureReport::DisplayFailureReport() {
    previousHandler = qInstallMessageHandler(reportDisplayFailure);
}

DisplayFailureReport::~DisplayFailureReport() {
    qInstallMessageHandler(previousHandler);
    passOnHeldMessages();
}

}  // namespace barvohm
