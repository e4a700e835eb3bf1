#include "stagediagram.h"

#include "common/schematic.h"
#include "common/schematicparts.h"

#include <QPainter>

namespace stage {

void paint(QPainter& p, Source source, Load load)
{
    using namespace schematic;
    begin(p);
    constexpr double line = 900; // the signal runs along this height

    // What drives the network.
    QPointF in;
    switch (source) {
    case Source::OscillatorCoil:
        in = {900, line};
        inductor(p, in, {900, 2100});
        ground(p, {900, 2100});
        wire(p, {in, {1900, line}});
        junction(p, in);
        break;
    case Source::Transistor: {
        const TransistorPins t = npnTransistor(p, {1200, 1750});
        wire(p, {t.collector, {t.collector.x(), line}});
        in = {t.collector.x(), line};
        junction(p, in);
        inductor(p, in, {450, line});
        terminal(p, {400, line});
        wire(p, {t.base, {300, t.base.y()}});
        terminal(p, {300, t.base.y()});
        ground(p, t.emitter);
        wire(p, {in, {1900, line}});
        break;
    }
    case Source::Coax:
        coaxSocket(p, {300, line});
        wire(p, {{480, line}, {1900, line}});
        break;
    }

    // The network: coil in series, capacitor to ground, capacitor in series.
    inductor(p, {1900, line}, {3000, line});
    wire(p, {{3000, line}, {3400, line}});
    junction(p, {3400, line});
    capacitor(p, {3400, line}, {3400, 2100});
    ground(p, {3400, 2100});
    wire(p, {{3400, line}, {4200, line}});
    capacitor(p, {4200, line}, {5000, line});
    wire(p, {{5000, line}, {5400, line}});

    // What the network feeds.
    switch (load) {
    case Load::Transistor: {
        const TransistorPins t = npnTransistor(p, {6300, 1550});
        wire(p, {{5400, line}, {5400, t.base.y()}, t.base});
        wire(p, {t.collector, {t.collector.x(), 500}, {6750, 500}});
        inductor(p, {6750, 500}, {7650, 500});
        terminal(p, {7700, 500});
        ground(p, t.emitter);
        break;
    }
    case Load::Coax:
        wire(p, {{5400, line}, {6300, line}});
        coaxSocket(p, {6300, line});
        break;
    }
}

} // namespace stage
