#pragma once

class Context;

// The bean list: every singleton of the app under its bean id, one line each, grouped by
// subsystem. Presentation models are declared by their screens, so they need no line here.
class Beans {
public:
    static void populate(Context& context);
};
