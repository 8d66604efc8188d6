#pragma once

#include <QObject>

// Event handlers receive the component that raised the event.
using TObject = QObject;
