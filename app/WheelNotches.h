#pragma once

#include <QWheelEvent>

// Gathers the turning of a wheel into whole notches: a touchpad turns a fraction of a notch at a
// time, and the fractions add up.
class WheelNotches
{
public:
    // The whole notches that the event completes (negative when turned towards the user); what is
    // left of a notch is kept for the next event.
    int add(const QWheelEvent* event)
    {
        m_angle += event->angleDelta().y();
        const int notches = m_angle / QWheelEvent::DefaultDeltasPerStep;
        m_angle -= notches * QWheelEvent::DefaultDeltasPerStep;
        return notches;
    }

private:
    int m_angle = 0;
};
