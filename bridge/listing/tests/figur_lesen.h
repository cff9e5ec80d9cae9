// The figures of a listing text as drawing data, for the tests of the listing and the element run:
// each figure's window and the points of its lines, filled boxes and filled polygons.
#ifndef FIGUR_LESEN_H
#define FIGUR_LESEN_H

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "bridge/listing/tests/listing_fixture.h"

// The drawing lines of one figure ("#SHOWGRAFIC" up to its end " -1"): the window (paper cm x1 x2
// y1 y2) and the points of its lines (" 1"), filled boxes (" 24") and filled polygons (" 18").
struct Figur {
    double fenster[4] = {};
    std::vector<std::vector<double>> polygone;  // " 18": x0 y0 x1 y1 ...
    std::vector<std::vector<double>> boxen;     // " 24": x1 y1 x2 y2
    std::vector<std::pair<double, double>> punkte;
};

inline std::vector<Figur> Figuren(const std::string& text)
{
    std::vector<Figur> f;
    for (size_t p = text.find("#SHOWGRAFIC"); p != std::string::npos; p = text.find("#SHOWGRAFIC", p + 1)) {
        const std::vector<std::string> l = Lines(text.substr(p));
        Figur g;
        std::sscanf(l.size() > 4 ? l[4].c_str() : "", "%lf %lf %lf %lf", &g.fenster[0], &g.fenster[1],
                    &g.fenster[2], &g.fenster[3]);
        for (size_t i = 5; i < l.size() && l[i] != " -1"; ++i) {
            std::istringstream in(l[i]);
            int code = 0;
            in >> code;
            std::vector<double> v;
            if (code == 18) {
                int n = 0;
                in >> n;
                v.resize(2 * static_cast<size_t>(n));
            } else if (code == 1 || code == 24) {
                v.resize(4);
            } else {
                continue;
            }
            for (double& x : v) in >> x;
            for (size_t k = 0; k + 1 < v.size(); k += 2) g.punkte.push_back({v[k], v[k + 1]});
            if (code == 18) g.polygone.push_back(v);
            if (code == 24) g.boxen.push_back(v);
        }
        f.push_back(g);
    }
    return f;
}

struct Box {
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    void Dazu(double x, double y)
    {
        x0 = std::fmin(x0, x), x1 = std::fmax(x1, x);
        y0 = std::fmin(y0, y), y1 = std::fmax(y1, y);
    }
};

inline Box Umgebung(const std::vector<double>& v)
{
    Box b;
    for (size_t k = 0; k + 1 < v.size(); k += 2) b.Dazu(v[k], v[k + 1]);
    return b;
}

#endif
