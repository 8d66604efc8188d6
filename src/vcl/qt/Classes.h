#pragma once

#include <QObject>
#include <QWidget>

// Event handlers receive the component that raised the event.
using TObject = QObject;

// The owner of a form.
using TComponent = QWidget;

// Wires a control's event to a handler of the form: the event is a Qt signal.
template <class Sender, class Event, class Receiver, class Handler>
void Bind(Sender* sender, Event event, Receiver* receiver, Handler handler)
{
    QObject::connect(sender, event, receiver, handler);
}
