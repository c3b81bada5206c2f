// Creation of a control that carries its member name as its objectName.
#pragma once

#include <QObject>
#include <utility>

namespace barvohm {

template <typename Control, typename... Arguments>
Control* named(const char* objectName, Arguments&&... arguments) {
    auto* control = new Control(std::forward<Arguments>(arguments)...);
    control->setObjectName(QLatin1StringView(objectName));
    return control;
}

}  // namespace barvohm
