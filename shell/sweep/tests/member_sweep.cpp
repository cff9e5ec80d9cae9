// The member sweep's members, their events and force files, their runs through btn035 and the
// checks of their listings.
#include "shell/sweep/tests/member_sweep.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "bridge/proof_section/br_querschnitt.h"
#include "bridge/proofs/qeltnchw_codes.h"
#include "bridge/sections/br_dat01.h"
#include "bridge/sections/br_quer_edit.h"
#include "bridge/sections/br_quer_seiten.h"
#include "platform/msvcrt/cp850.h"
#include "platform/zelkgrft/zg_test.h"
#include "juv_test_paths.h"
#include "platform/msvcrt/msvcrt.h"

namespace {

namespace fs = std::filesystem;

const char* const kBeispiel[SWEEP_FAMILIEN] = {"BR12", "BR16", "BR14"};
const char* const kFamilie[SWEEP_FAMILIEN] = {"DIN 4227", "DIN Fachbericht 102",
                                              "Eurocode 2 (DIN EN 1992-2)"};
// The examples' own section type and their tendons: total number and prestrain (per mille).
const int kBeispielTyp[SWEEP_FAMILIEN] = {35, 35, 31};
const double kBeispielSpannglieder[SWEEP_FAMILIEN] = {4, 8, 2};
const double kBeispielDehnung[SWEEP_FAMILIEN] = {4.9, 6.0, 6.0};
const int kBeispielLagen[SWEEP_FAMILIEN] = {2, 2, 1};  // rows of the examples' tendon sheets
const int kLagenMax = 50;                              // rows the tendon sheet takes
const int kVerkehrAb = 12;  // the examples' traffic load cases (their action 5) from this one on
const int kBR16Klasse = 3;                             // BR16's requirement class C

std::string Lies(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Beispiel_Ordner(int familie)
{
    return std::string(JUV_SOURCE_ROOT) + "/examples/" + kBeispiel[familie];
}

int Form_Of(int typ)
{
    switch (typ) {
    case 31: return QUERSCHNITT_RECHTECK;
    case 32: return QUERSCHNITT_PLATTENBALKEN;
    case 33: return QUERSCHNITT_DOPPELT;
    case 34: return QUERSCHNITT_KREISRING;
    default: return QUERSCHNITT_HOHLKASTEN;
    }
}

// The geometry page's fields per shape; the box girder's left ones (the symmetric section's),
// then its right ones.
const std::vector<int>& Felder_Of(int form)
{
    static const std::vector<int> f[5] = {
        {374, 375},
        {379, 380, 381, 382, 383, 384, 385, 386, 387, 388, 394, 395},
        {379, 458, 380, 381, 382, 383, 384, 456, 386, 457, 388, 394, 395, 459, 460},
        {486, 487, 488, 489, 490, 491, 492, 493, 494, 495, 496, 497, 545, 546, 547, 548, 550, 551,
         552, 553, 554, 555, 556, 557, 380, 381, 382, 383, 384, 386, 394, 456, 457, 458, 459, 460,
         558, 559, 560, 561, 562, 563, 564, 565, 566},
        {370, 371}};
    return f[form];
}

bool Rechts_Hohlkasten(int id)
{
    return (id >= 380 && id <= 460) || (id >= 558 && id <= 566);
}

// View of the box girder's picture that shows a field: 1 left widths, 2 left heights, 3 right
// widths, 4 right heights.
int Ansicht_Of(int id)
{
    if (id >= 486 && id <= 497) return 1;
    if (id >= 545 && id <= 557) return 2;
    if (id >= 558 && id <= 566) return 4;
    return 3;
}

// The view buttons from one view to another (479/480 widths/heights, 616/617 left/right strip).
std::string Ansicht_Wechsel(int von, int nach)
{
    std::string e;
    int v = von;
    for (int schritt = 0; v != nach && schritt < 6; ++schritt) {
        int knopf;
        if (v == 0) knopf = 617;                                      // -> 2
        else if ((nach == 1 || nach == 3) && (v == 2 || v == 4)) knopf = 479;  // heights -> widths
        else if ((nach == 2 || nach == 4) && (v == 1 || v == 3)) knopf = 480;  // widths -> heights
        else if (nach >= 3) knopf = 617;
        else knopf = 616;
        e += "button " + std::to_string(knopf) + "\n";
        switch (knopf) {
        case 617: v = v < 3 ? v + 2 : v; break;
        case 616: v = v >= 3 ? v - 2 : v; break;
        case 479: v = (v == 2 || v == 4) ? v - 1 : v; break;
        case 480: v = (v == 1 || v == 3) ? v + 1 : v; break;
        }
    }
    return e;
}

std::string Zahl(double v, int stellen = 1)
{
    char b[64];
    crt_snprintf(b, sizeof b, "%.*f", stellen, v);
    return b;
}

// ---- Geometry helpers of the checks -------------------------------------------------------------

struct Flaeche {
    double a = 0, ys = 0, zs = 0, iy = 0, iz = 0;  // cm2, cm, cm4
};

// Area, centroid and centroidal second moments of a closed polygon (any orientation).
Flaeche Integral(const std::vector<double>& y, const std::vector<double>& z)
{
    double a = 0, sy = 0, sz = 0, iyy = 0, izz = 0;
    const size_t n = y.size();
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        const double c = y[i] * z[j] - y[j] * z[i];
        a += c;
        sy += (z[i] + z[j]) * c;
        sz += (y[i] + y[j]) * c;
        iyy += (z[i] * z[i] + z[i] * z[j] + z[j] * z[j]) * c;
        izz += (y[i] * y[i] + y[i] * y[j] + y[j] * y[j]) * c;
    }
    Flaeche f;
    a /= 2;
    if (a < 0) a = -a, sy = -sy, sz = -sz, iyy = -iyy, izz = -izz;
    if (a <= 0) return f;
    f.a = a;
    f.zs = sy / (6 * a);
    f.ys = sz / (6 * a);
    f.iy = iyy / 12 - a * f.zs * f.zs;
    f.iz = izz / 12 - a * f.ys * f.ys;
    return f;
}

bool Innen(const std::vector<double>& y, const std::vector<double>& z, double py, double pz)
{
    bool in = false;
    for (size_t i = 0, j = y.size() - 1; i < y.size(); j = i++)
        if ((z[i] > pz) != (z[j] > pz) && py < (y[j] - y[i]) * (pz - z[i]) / (z[j] - z[i]) + y[i])
            in = !in;
    return in;
}

double Abstand_Strecke(double py, double pz, double ay, double az, double by, double bz)
{
    const double dy = by - ay, dz = bz - az, l2 = dy * dy + dz * dz;
    double t = l2 > 0 ? ((py - ay) * dy + (pz - az) * dz) / l2 : 0;
    t = std::max(0.0, std::min(1.0, t));
    return std::hypot(py - ay - t * dy, pz - az - t * dz);
}

double Randabstand(const std::vector<double>& y, const std::vector<double>& z, double py, double pz)
{
    double d = 1e300;
    for (size_t i = 0; i < y.size(); ++i) {
        const size_t j = (i + 1) % y.size();
        d = std::min(d, Abstand_Strecke(py, pz, y[i], z[i], y[j], z[j]));
    }
    return d;
}

// Two segments that cross at a point inside both (touching ends and overlaps aside).
bool Kreuzen(double ay, double az, double by, double bz, double cy, double cz, double dy, double dz)
{
    auto kr = [](double py, double pz, double qy, double qz, double ry, double rz) {
        return (qy - py) * (rz - pz) - (qz - pz) * (ry - py);
    };
    const double d1 = kr(cy, cz, dy, dz, ay, az), d2 = kr(cy, cz, dy, dz, by, bz);
    const double d3 = kr(ay, az, by, bz, cy, cz), d4 = kr(ay, az, by, bz, dy, dz);
    const double eps = 1e-6;
    return ((d1 > eps && d2 < -eps) || (d1 < -eps && d2 > eps)) &&
           ((d3 > eps && d4 < -eps) || (d3 < -eps && d4 > eps));
}

// Why an outline is no section: no area, above its top edge z = 0, two of its edges crossing or
// folded onto each other ("" when it is one). The box girder's outline goes down its axis from
// the deck's top to the cell and back up from it (edges 21 and 36): that cut is its own.
std::string Umriss_Pruefung(const std::vector<double>& y, const std::vector<double>& z, bool box)
{
    const size_t n = y.size();
    if (n < 3 || z.size() != n) return "no outline";
    double zmin = 1e300;
    for (double v : z) zmin = std::min(zmin, v);
    if (zmin < -0.05) return "outline above its top edge: z = " + Zahl(zmin) + " cm";
    if (Integral(y, z).a <= 0) return "outline without area";
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;
            if (Kreuzen(y[i], z[i], y[(i + 1) % n], z[(i + 1) % n], y[j], z[j], y[(j + 1) % n], z[(j + 1) % n]))
                return "outline not simple: edges " + std::to_string(i + 1) + " and " + std::to_string(j + 1) + " cross";
        }
    // Two edges on one line that share a stretch: the outline folds back onto itself (a slit).
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            const size_t i1 = (i + 1) % n, j1 = (j + 1) % n;
            const double dy = y[i1] - y[i], dz = z[i1] - z[i], l = std::hypot(dy, dz);
            const double ey = y[j1] - y[j], ez = z[j1] - z[j], m = std::hypot(ey, ez);
            if (l < 1e-6 || m < 1e-6 || (box && i == 20 && j == 35)) continue;
            auto abstand = [&](double py, double pz) { return std::fabs((py - y[i]) * dz - (pz - z[i]) * dy) / l; };
            if (abstand(y[j], z[j]) > 1e-6 || abstand(y[j1], z[j1]) > 1e-6) continue;
            const double a = ((y[j] - y[i]) * dy + (z[j] - z[i]) * dz) / l;
            const double b = ((y[j1] - y[i]) * dy + (z[j1] - z[i]) * dz) / l;
            if (std::min(l, std::max(a, b)) - std::max(0.0, std::min(a, b)) > 1e-6)
                return "outline folds onto itself: edges " + std::to_string(i + 1) + " and " + std::to_string(j + 1) +
                       " overlap";
        }
    return "";
}

// ---- Listing helpers ----------------------------------------------------------------------------

std::vector<std::string> Zeilen(const std::string& text)
{
    std::vector<std::string> z;
    std::string l;
    for (char c : text) {
        if (c == '\n') {
            z.push_back(l);
            l.clear();
        } else
            l += c;
    }
    if (!l.empty()) z.push_back(l);
    return z;
}

std::vector<std::string> Woerter(const std::string& line)
{
    std::vector<std::string> w;
    std::istringstream in(line);
    for (std::string s; in >> s;) w.push_back(s);
    return w;
}

// A word that reads whole as a number (a closing ':' ',' ';' ')' aside); its decimals.
bool Als_Zahl(std::string w, double* v, int* stellen = nullptr)
{
    while (!w.empty() && std::strchr(":,;)", w.back())) w.pop_back();
    if (w.empty()) return false;
    const char c = w[0];
    if (!(std::isdigit((unsigned char)c) || ((c == '-' || c == '+' || c == '.') && w.size() > 1)))
        return false;
    char* rest = nullptr;
    const double d = std::strtod(w.c_str(), &rest);
    if (!rest || *rest != '\0') return false;
    *v = d;
    if (stellen) {
        const size_t p = w.find('.');
        *stellen = p == std::string::npos ? 0 : (int)(w.size() - p - 1);
    }
    return true;
}

std::vector<double> Zahlen(const std::string& line)
{
    std::vector<double> z;
    for (const std::string& w : Woerter(line)) {
        double v;
        if (Als_Zahl(w, &v)) z.push_back(v);
    }
    return z;
}

bool Hat(const std::string& s, const char* t) { return s.find(t) != std::string::npos; }

struct Block {
    int nummer = 0;
    std::string kopf;  // "Nachweis k:  <the proof's name>"
    std::vector<std::string> zeilen;
};

// Two numbers of fixed-width columns printed without a blank between them ("141.61236516.58",
// "0.00-84502.98").
bool Zusammengelaufen(const std::string& w)
{
    size_t i = 0, zahlen = 0;
    while (i < w.size()) {
        size_t j = i;
        if (w[j] == '-') ++j;
        const size_t ziffern = j;
        while (j < w.size() && std::isdigit((unsigned char)w[j])) ++j;
        if (j == ziffern || j >= w.size() || w[j] != '.') return false;
        ++j;
        const size_t nach = j;
        while (j < w.size() && std::isdigit((unsigned char)w[j])) ++j;
        if (j == nach) return false;
        ++zahlen;
        if (j == w.size()) return zahlen > 1;
        if (w[j] != '-') {
            // "141.61236516.58": the first number's decimals cannot be told from the second's
            // a second point after four or more digits tells it (a date does not).
            return w[j] == '.' && j - nach >= 4 &&
                   w.find_first_not_of("0123456789.-", 0) == std::string::npos;
        }
        i = j;
    }
    return zahlen > 1;
}

std::string Gekuerzt(const std::string& s) { return s.size() > 160 ? s.substr(0, 160) + "..." : s; }

}  // namespace

// ---- Definitions and sections ---------------------------------------------------------------------

const char* Sweep_Familie_Name(int familie) { return kFamilie[familie]; }

const std::vector<SweepOption>& Sweep_Optionen(void)
{
    // The sheets' switches and choices (data/NACH0035.DEF: event k is descriptor k): bending 1
    // the additional reinforcement, 2 x/d; shear and torsion 1 the fixed strut angle, 2 the
    // torsion's limit; fatigue 4, 5 the factor of the axle loads; crack 1, 2 the minimum
    // reinforcement and the crack width switched off; decompression: its load situation.
    static const std::vector<SweepOption> o = [] {
        std::vector<SweepOption> v;
        const char* const zulage = "Zulagebewehrung";
        const char* const xd = u8"Option: Dehnungsverhältnis x/d";
        const char* const fest = "Option: Druckstrebenneigung fest vorgegeben";
        const char* const torsion = u8"Option: Torsion: Druckstrebenneigung auf 39.8° begrenzt";
        v.push_back({SWEEP_DIN4227, 301, "button 1\n", zulage});
        for (int f : {SWEEP_FB102, SWEEP_EC2}) {
            const int b = f == SWEEP_FB102 ? 300 : 500;
            for (int c : {31, 32, 33}) {
                v.push_back({f, b + c, "button 1\n", zulage});
                v.push_back({f, b + c, "button 2\n", xd});
            }
            for (int c : {36, 37, 38}) {
                v.push_back({f, b + c, "button 1\n", fest});
                v.push_back({f, b + c, "button 2\n", torsion});
            }
            v.push_back({f, b + 43, "button 4\n", u8"Option: Achslasten des Ermüdungslastmodells 3 mit dem Faktor 1.40"});
            v.push_back({f, b + 43, "button 5\n", u8"Option: Achslasten des Ermüdungslastmodells 3 mit dem Faktor 1.75"});
        }
        for (int c : {351, 352, 353, 355}) {
            v.push_back({SWEEP_FB102, c, "button 1\n", u8"Mindestbewehrung zur Beschränkung der Rissbreite in den Optionen des Nachweises abgewählt"});
            v.push_back({SWEEP_FB102, c, "button 2\n", u8"Rissbreite in den Optionen des Nachweises abgewählt"});
        }
        v.push_back({SWEEP_EC2, 551, "button 1\n", u8"Mindestbewehrung zur Beschränkung der Rissbreite in den Optionen des Nachweises abgewählt"});
        v.push_back({SWEEP_EC2, 551, "button 2\n", u8"Rissbreite in den Optionen des Nachweises abgewählt"});
        for (int c : {371, 372, 373}) {
            v.push_back({SWEEP_FB102, c, "button 1\n", "Nachweis der Dekompression"});
            v.push_back({SWEEP_FB102, c, "button 2\n", "Nachweis der Dekompression im Bauzustand"});
        }
        static const char* const s571[4] = {u8"längs mit Vorspannung Endzustand", u8"längs mit Vorspannung Bauzustand",
                                             "quer ohne Vorspannung", "quer mit Vorspannung"};
        static const char* const s572[5] = {u8"längs statisch unbestimmt", u8"längs statisch bestimmt", u8"längs Bauzustand",
                                             "quer ohne Vorspannung", "quer mit Vorspannung"};
        static const char* const knopf[5] = {"button 1\n", "button 2\n", "button 3\n", "button 4\n", "button 5\n"};
        for (int i = 0; i < 4; ++i) v.push_back({SWEEP_EC2, 571, knopf[i], s571[i]});
        for (int i = 0; i < 5; ++i) v.push_back({SWEEP_EC2, 572, knopf[i], s572[i]});
        // the proofs the family's member offers (DIN FB 102: those of BR16's requirement class)
        v.erase(std::remove_if(v.begin(), v.end(),
                               [](const SweepOption& x) {
                                   for (const SweepCode& c : Sweep_Codes(x.familie))
                                       if (c.code == x.code) return false;
                                   return true;
                               }),
                v.end());
        return v;
    }();
    return o;
}

const std::vector<SweepBeton>& Sweep_Betone(int familie)
{
    static const std::vector<SweepBeton> din = {{1, "B25", 25.0}, {2, "B35", 35.0}, {3, "B45", 45.0}, {4, "B55", 55.0}};
    static const std::vector<SweepBeton> ec = {
        {5, "C12/15", 12.0},  {6, "C16/20", 16.0},  {7, "C20/25", 20.0},   {8, "C25/30", 25.0},
        {9, "C30/37", 30.0},  {10, "C35/45", 35.0}, {11, "C40/50", 40.0},  {12, "C45/55", 45.0},
        {13, "C50/60", 50.0}, {14, "C55/67", 55.0}, {15, "C60/75", 60.0},  {16, "C70/85", 70.0},
        {17, "C80/95", 80.0}, {18, "C90/105", 90.0}, {19, "C100/115", 100.0}};
    return familie == SWEEP_DIN4227 ? din : ec;
}

const std::vector<SweepCode>& Sweep_Codes(int familie)
{
    static std::vector<SweepCode> codes[SWEEP_FAMILIEN];
    static bool gelesen = false;
    if (!gelesen) {
        gelesen = true;
        const std::vector<std::string> z =
            Zeilen(Lies(std::string(JUV_SOURCE_ROOT) + "/data/NACH0035.DEF"));
        for (size_t i = 0; i + 1 < z.size(); ++i) {
            int code = 0;
            char kennung[8] = {};
            if (std::sscanf(z[i].c_str(), "%d %7s", &code, kennung) != 2 ||
                std::strncmp(kennung, "0x", 2) != 0)
                continue;
            std::string name = z[i + 1];
            // The name between the CP850 guillemets 0xAE and 0xAF.
            const size_t a = name.find('\xAE'), b = name.find('\xAF');
            if (a == std::string::npos || b == std::string::npos || b <= a) continue;
            name = Cp850_To_Utf8(name.substr(a + 1, b - a - 1).c_str());
            const int f = code < 330 ? SWEEP_DIN4227 : code < 500 ? SWEEP_FB102 : SWEEP_EC2;
            // The proofs editor offers the codes of the member's requirement class (BR16: C).
            const BrNachweiscode* e = Find_Br_Nachweiscode(code);
            if (f == SWEEP_FB102 && e && !Is_Klasse_Des_Bauteils(*e, kBR16Klasse)) continue;
            codes[f].push_back({code, name});
        }
    }
    return codes[familie];
}

bool Sweep_Querschnitt(const SweepMitglied& m, SweepQuerschnitt* out)
{
    SweepQuerschnitt q;
    q.form = Form_Of(m.typ);
    // The example's library stays loaded while the members of one family follow each other.
    static int geladen = -1;
    if (geladen != m.familie) {
        Free_BrueckenQuerschnitte();
        geladen = -1;
        const std::string inp = Beispiel_Ordner(m.familie) + "/" + kBeispiel[m.familie] + "_07.INP";
        FILE* fp = std::fopen(inp.c_str(), "rb");
        if (!fp) return false;
        const int rc = Read_BrueckenQuerschnitt_Lib(fp);
        std::fclose(fp);
        if (rc != 0) {
            Free_BrueckenQuerschnitte();
            return false;
        }
        geladen = m.familie;
    }
    int pos = -1;
    for (int i = 0; i < BrueckenQuerschnittAnzahl && pos < 0; ++i)
        if (BrueckenQuerschnitte[i].typ == q.form) pos = i;
    if (pos < 0) return false;
    QuerschnittEditorZustand& e = QuerschnittEditor;
    e.arbeitskopie = BrueckenQuerschnitte;
    e.arbeitsAnzahl = BrueckenQuerschnittAnzahl;
    Load_Querschnitt_Editwerte(pos);
    q.symmetrisch = e.symmetrisch != 0;
    const int punkte = BrueckenQuerschnitte[pos].anzPunkte;
    for (const auto& f : m.felder) Geometrie_Wert(q.form, f.first) = f.second;
    if (m.asymmetrisch) e.symmetrisch = 0;
    q.y.assign((size_t)std::max(punkte, 0), 0.0);
    q.z.assign(q.y.size(), 0.0);
    double h = 0, d = 0;
    Build_Querschnittsumriss(q.form, -1, q.y.data(), q.z.data(), punkte, &h, &d);
    for (int id : Felder_Of(q.form)) q.felder.push_back({id, Geometrie_Wert(q.form, id)});
    if (q.form == QUERSCHNITT_KREISRING) {
        q.d = Geometrie_Wert(q.form, 370);
        q.di = Geometrie_Wert(q.form, 371);
    }
    // The reinforcement layers along this outline, as the reinforcement page lays them.
    const BewehrungsKopf& kopf = BrueckenQuerschnitte[pos].bewehrung;
    const int anz = kopf.anzRandlagen + kopf.anzZusatzlagen;
    if (kopf.bewehrungslagen && anz > 0) {
        std::vector<Bewehrungslage> lagen(kopf.bewehrungslagen, kopf.bewehrungslagen + anz);
        BewehrungsKopf k = kopf;
        k.bewehrungslagen = lagen.data();
        Preset_Bewehrungslagen(q.form, &k, q.y.data(), q.z.data(), punkte, q.d, q.di);
        for (const Bewehrungslage& l : lagen) q.laengen.push_back(l.laenge);
    }
    e.arbeitskopie = nullptr;
    e.arbeitsAnzahl = 0;
    *out = q;
    return true;
}

namespace {

double Feld_Of(const SweepQuerschnitt& q, int id)
{
    for (const auto& f : q.felder)
        if (f.first == id) return f.second;
    return 0.0;
}

}  // namespace

std::string Sweep_Umriss_Fehler(const SweepQuerschnitt& q)
{
    for (const auto& f : q.felder)
        if (f.second < 0) return "field " + std::to_string(f.first) + " below 0";
    auto g = [&](int id) { return Feld_Of(q, id); };
    auto summe = [&](std::initializer_list<int> ids) {
        double s = 0;
        for (int id : ids) s += g(id);
        return s;
    };
    const double eps = 1e-6;
    switch (q.form) {
    case QUERSCHNITT_RECHTECK:
        if (g(374) < 11 || g(375) < 11) return "a side below 11 cm";
        break;
    case QUERSCHNITT_KREISRING:
        if (q.d < 10) return "diameter below 10 cm";
        if (q.di > q.d - 5 + eps) return "wall below 5 cm";
        return "";
    case QUERSCHNITT_PLATTENBALKEN:
        if (summe({381, 383}) > summe({380, 382, 384}) + eps) return "right flange chain past the web's side";
        break;
    case QUERSCHNITT_DOPPELT:
        if (summe({381, 383, 386, 388}) > summe({380, 382, 384, 456, 457}) + eps)
            return "right flange chains past the web's side";
        break;
    case QUERSCHNITT_HOHLKASTEN: {
        const double h = summe({551, 552, 553});
        if (summe({545, 546, 547, 548, 550}) > h + eps) return "left outer chain higher than the box";
        if (summe({558, 560, 561, 562, 563}) > h + eps) return "right outer chain higher than the box";
        if (summe({554, 555, 556, 557}) > g(552) + eps) return "left cell chain higher than the cell";
        if (summe({559, 564, 565, 566}) > g(552) + eps) return "right cell chain higher than the cell";
        // A web is the quadrilateral of its outer face (points 13-12, 7-8) and inner face
        // (25-26, 31-30) drawn out to the deck's top and the soffit: the faces keep their order
        // there.
        if (q.y.size() >= 36) {
            const int flaechen[2][4] = {{13, 12, 25, 26}, {7, 8, 31, 30}};
            for (int s = 0; s < 2; ++s) {
                auto y_bei = [&](int a, int b, double z) {
                    const double dz = q.z[(size_t)b] - q.z[(size_t)a];
                    if (std::fabs(dz) < 1e-9) return 1e300;
                    return q.y[(size_t)a] + (q.y[(size_t)b] - q.y[(size_t)a]) * (z - q.z[(size_t)a]) / dz;
                };
                for (double z : {0.0, h}) {
                    const double aussen = y_bei(flaechen[s][0], flaechen[s][1], z), innen = y_bei(flaechen[s][2], flaechen[s][3], z);
                    if (aussen > 1e299 || innen > 1e299) return std::string(s ? "right" : "left") + " web without height";
                    if ((s == 0 ? innen - aussen : aussen - innen) <= eps)
                        return std::string(s ? "right" : "left") + " web's faces cross over the box's height";
                }
            }
        }
        break;
    }
    default: break;
    }
    return Umriss_Pruefung(q.y, q.z, q.form == QUERSCHNITT_HOHLKASTEN);
}

// ---- Members -------------------------------------------------------------------------------------

namespace {

double Flaeche_Of(const SweepQuerschnitt& q)
{
    if (q.form == QUERSCHNITT_KREISRING) return M_PI / 4 * (q.d * q.d - q.di * q.di);
    return Integral(q.y, q.z).a;
}

// Tendon rows inside the outline: the deepest places with the duct's cover, spread apart; or,
// with `zufall`, places inside with that cover drawn at random.
std::vector<SweepLage> Lagen_Of(const SweepQuerschnitt& q, int n, double anzahl, double dehnung,
                                std::mt19937* zufall = nullptr)
{
    std::vector<SweepLage> l;
    if (q.form == QUERSCHNITT_KREISRING) {
        const double t = q.di > 0 ? (q.d - q.di) / 2 : q.d / 2;
        const double c = std::min(8.0, t / 3);
        for (int i = 0; i < n; ++i) {
            double h = n == 1 ? (q.di > 0 ? t / 2 : q.d * 0.15) : c + (t - 2 * c) * (i + 0.5) / n;
            if (zufall) h = c + (t - 2 * c) * (double)((*zufall)() % 1000) / 1000.0;
            l.push_back({0, std::round(h * 10) / 10, anzahl, dehnung});
        }
        return l;
    }
    double y0 = 1e300, y1 = -1e300, z0 = 1e300, z1 = -1e300;
    for (size_t i = 0; i < q.y.size(); ++i) {
        y0 = std::min(y0, q.y[i]), y1 = std::max(y1, q.y[i]);
        z0 = std::min(z0, q.z[i]), z1 = std::max(z1, q.z[i]);
    }
    const double mitte = (y0 + y1) / 2;
    const double schritt = std::max(1.0, std::min(y1 - y0, z1 - z0) / 40);
    struct Ort {
        double y, z;
    };
    std::vector<Ort> orte;
    for (double c : {8.0, 5.0, 3.0}) {
        for (double z = z1; z >= z0; z -= schritt)
            for (double y = y0; y <= y1; y += schritt)
                if (Innen(q.y, q.z, y, z) && Randabstand(q.y, q.z, y, z) >= c)
                    orte.push_back({y, z});
        if (!orte.empty()) break;
    }
    if (orte.empty()) orte.push_back({mitte, (z0 + z1) / 2});
    if (zufall) {
        for (int i = 0; i < n; ++i) {
            const Ort& o = orte[(size_t)((*zufall)() % orte.size())];
            l.push_back({std::round(o.y * 10) / 10, std::round(o.z * 10) / 10, anzahl, dehnung});
        }
        return l;
    }
    std::stable_sort(orte.begin(), orte.end(), [&](const Ort& a, const Ort& b) {
        if (std::fabs(a.z - b.z) > 1e-9) return a.z > b.z;
        return std::fabs(a.y - mitte) < std::fabs(b.y - mitte);
    });
    std::vector<Ort> wahl;
    for (double abstand : {20.0, 10.0, 0.0})
        for (const Ort& o : orte) {
            if ((int)wahl.size() >= n) break;
            bool frei = true;
            for (const Ort& w : wahl) frei = frei && std::hypot(o.y - w.y, o.z - w.z) > abstand;
            if (frei) wahl.push_back(o);
        }
    for (int i = 0; (int)wahl.size() < n; ++i) wahl.push_back(wahl[(size_t)i % wahl.size()]);
    for (const Ort& o : wahl)
        l.push_back({std::round(o.y * 10) / 10, std::round(o.z * 10) / 10, anzahl, dehnung});
    return l;
}

}  // namespace

namespace {

// Fields a variant changes: all of them, the box girder's right ones only where its section is
// not symmetric (else they follow the left ones).
std::vector<int> Aenderbare_Felder(const SweepQuerschnitt& q)
{
    std::vector<int> ids;
    for (int id : Felder_Of(q.form))
        if (!(q.form == QUERSCHNITT_HOHLKASTEN && q.symmetrisch && Rechts_Hohlkasten(id))) ids.push_back(id);
    return ids;
}

// The fields of one side (the right one): T-beam, I-section and box girder.
std::vector<int> Rechte_Felder(int form)
{
    switch (form) {
    case QUERSCHNITT_PLATTENBALKEN: return {381, 383, 386, 388, 395};
    case QUERSCHNITT_DOPPELT: return {381, 383, 386, 388, 395, 460};
    case QUERSCHNITT_HOHLKASTEN: {
        std::vector<int> r;
        for (int id : Felder_Of(form))
            if (Rechts_Hohlkasten(id)) r.push_back(id);
        return r;
    }
    default: return {};
    }
}

double Mal(double alt, double faktor) { return std::round((alt > 0 ? alt * faktor : 5.0 * faktor) * 10) / 10; }

// Several fields at once, each times its factor (SWEEP_MEHRERE), or the right side's fields times
// one (SWEEP_EINSEITIG): drawn again until the section keeps within the sheets' limits.
void Felder_Ziehen(SweepMitglied* m, const SweepQuerschnitt& q0, std::mt19937& zufall, bool einseitig)
{
    std::uniform_real_distribution<double> faktor(0.6, 1.5);
    std::vector<int> ids = einseitig ? Rechte_Felder(q0.form) : Aenderbare_Felder(q0);
    if (ids.empty()) return;
    const bool box = q0.form == QUERSCHNITT_HOHLKASTEN;
    std::vector<std::pair<int, double>> felder;
    for (int versuch = 0; versuch < 40; ++versuch) {
        felder.clear();
        std::vector<int> wahl = ids;
        if (!einseitig) {
            // two to five of them (a shuffle of its own: the same members on every library)
            for (size_t i = wahl.size(); i > 1; --i) std::swap(wahl[i - 1], wahl[(size_t)(zufall() % i)]);
            wahl.resize(std::min<size_t>(wahl.size(), 2 + zufall() % 4));
        }
        const double eins = std::round(faktor(zufall) * 100) / 100;
        for (int id : wahl) {
            const double f = einseitig ? eins : std::round(faktor(zufall) * 100) / 100;
            felder.push_back({id, Mal(Feld_Of(q0, id), f)});
        }
        SweepMitglied t = *m;
        t.felder = felder;
        t.asymmetrisch = false;
        for (const auto& f : felder) t.asymmetrisch = t.asymmetrisch || (box && q0.symmetrisch && Rechts_Hohlkasten(f.first));
        SweepQuerschnitt q;
        if (Sweep_Querschnitt(t, &q) && Sweep_Umriss_Fehler(q).empty()) {
            m->felder = felder;
            m->asymmetrisch = t.asymmetrisch;
            m->faktor = einseitig ? eins : 0.0;
            return;
        }
    }
    m->felder = felder;  // none kept within the limits: the last one, a member to be refused
}

// A chain at the sheet's upper limit (SWEEP_OBERGRENZE + k): the T-beam's and I-section's right
// flange chain as long as the web's side (k even: its haunch, odd: its flange), the ring's wall
// 5 cm, the box girder's outer chains as high as the box (k % 3 = 0), its cell chains as high as
// the cell (1), or both (2). The rectangle has none.
void Obergrenze(SweepMitglied* m, const SweepQuerschnitt& q0, int k)
{
    auto g = [&](int id) { return Feld_Of(q0, id); };
    auto setzen = [&](int id, double v) { m->felder.push_back({id, std::max(0.0, std::round(v * 10) / 10)}); };
    switch (q0.form) {
    case QUERSCHNITT_PLATTENBALKEN: {
        const double seite = g(380) + g(382) + g(384);
        if (k % 2 == 0) setzen(383, seite - g(381));
        else setzen(381, seite - g(383));
        break;
    }
    case QUERSCHNITT_DOPPELT: {
        const double seite = g(380) + g(382) + g(384) + g(456) + g(457);
        if (k % 2 == 0) setzen(386, seite - g(381) - g(383) - g(388));
        else setzen(388, seite - g(381) - g(383) - g(386));
        break;
    }
    case QUERSCHNITT_KREISRING: setzen(371, g(370) - 5.0); break;
    case QUERSCHNITT_HOHLKASTEN: {
        const double h = g(551) + g(552) + g(553);
        const bool rechts = !q0.symmetrisch;
        if (k % 3 != 1) {
            setzen(548, h - g(545) - g(546) - g(547) - g(550));
            if (rechts) setzen(562, h - g(558) - g(560) - g(561) - g(563));
        }
        if (k % 3 != 0) {
            setzen(556, g(552) - g(554) - g(555) - g(557));
            if (rechts) setzen(565, g(552) - g(559) - g(564) - g(566));
        }
        break;
    }
    default: break;
    }
}

}  // namespace

void Sweep_Vervollstaendigen(SweepMitglied* m, int lagen)
{
    std::mt19937 zufall(m->saat);
    std::uniform_real_distribution<double> faktor(0.6, 1.5);
    SweepMitglied basis = *m;
    basis.felder.clear();
    basis.asymmetrisch = false;
    SweepQuerschnitt q0;
    if (!Sweep_Querschnitt(basis, &q0)) return;
    const bool box = q0.form == QUERSCHNITT_HOHLKASTEN;
    if (m->variante == 1) {
        m->faktor = std::round(faktor(zufall) * 100) / 100;
        for (const auto& f : q0.felder) {
            if (box && q0.symmetrisch && Rechts_Hohlkasten(f.first)) continue;
            m->felder.push_back({f.first, std::round(f.second * m->faktor * 10) / 10});
        }
    } else if (m->variante >= SWEEP_EINSEITIG) {
        Felder_Ziehen(m, q0, zufall, true);
    } else if (m->variante >= SWEEP_OBERGRENZE) {
        Obergrenze(m, q0, m->variante - SWEEP_OBERGRENZE);
    } else if (m->variante >= SWEEP_MEHRERE) {
        Felder_Ziehen(m, q0, zufall, false);
    } else if (m->variante >= 2) {
        // 2 + k: field k times a factor; SWEEP_UNTERGRENZE + k: field k at its lower limit.
        const bool grenze = m->variante >= SWEEP_UNTERGRENZE;
        const std::vector<int>& ids = Felder_Of(q0.form);
        const int id = ids[(size_t)(m->variante - (grenze ? SWEEP_UNTERGRENZE : 2)) % ids.size()];
        const double alt = Feld_Of(q0, id);
        m->faktor = grenze ? 0.0 : std::round(faktor(zufall) * 100) / 100;
        double neu = alt > 0 ? alt * m->faktor : 5.0 * m->faktor;
        if (id == 374 || id == 375) neu = std::max(neu, 11.0);
        if (id == 370) neu = std::max({neu, 10.0, q0.di + 5.0});
        if (id == 371) neu = std::min(neu, q0.d - 5.0);
        m->feld = id;
        m->asymmetrisch = box && q0.symmetrisch && Rechts_Hohlkasten(id);
        m->felder.push_back({id, std::round(neu * 10) / 10});
    }
    SweepQuerschnitt q;
    if (!Sweep_Querschnitt(*m, &q)) return;
    // Forces and tendons follow the section's area against the example's own section.
    SweepMitglied eigen;
    eigen.familie = m->familie;
    eigen.typ = kBeispielTyp[m->familie];
    SweepQuerschnitt qe;
    const double ae = Sweep_Querschnitt(eigen, &qe) ? Flaeche_Of(qe) : 0;
    const double a = Flaeche_Of(q);
    const double verhaeltnis = ae > 0 && a > 0 ? a / ae : 1.0;
    m->kraftFaktor = verhaeltnis;
    static const double kStufen[3] = {0.4, 1.0, 1.8};
    m->stufe = kStufen[zufall() % 3];
    const double gesamt = std::max(1.0, std::round(kBeispielSpannglieder[m->familie] * verhaeltnis));
    const double anzahl = std::max(1.0, std::round(gesamt / lagen));
    m->lagen = Lagen_Of(q, lagen, anzahl, kBeispielDehnung[m->familie], m->zufallsLagen ? &zufall : nullptr);
}

namespace {

// The dimensions besides the section's variant, its tendon rows and its codes: each a suffix of
// the member's name, the members it applies to and what it sets before the member is completed.
// A new dimension is one more entry; the sample and the wide mode take every entry.
struct Dimension {
    const char* suffix;
    bool (*gilt)(int familie, int typ);
    void (*setzen)(SweepMitglied* m);
    int lagen;  // the tendon rows it needs (0: the member's)
};

const Dimension kDimensionen[] = {
    // the reinforcement layers' areas set to 0 on their page (the box girder's in its two views)
    {"_ohneAs", [](int, int) { return true; }, [](SweepMitglied* m) { m->ohneBewehrung = true; }, 0},
    // tendon rows at random places inside the section
    {"_zufall", [](int, int) { return true; }, [](SweepMitglied* m) { m->zufallsLagen = true; }, 0},
    // the example's surplus rows left where they are with 0 tendons (outside a smaller section)
    {"_leer", [](int familie, int) { return kBeispielLagen[familie] > 1; },
     [](SweepMitglied* m) { m->leereLage = true; }, 1},
    // the foot and the railway bridge with the assistant's scheme of DIN FB 101 / EN 1991-2 (the
    // DIN 4227 family's list offers the DIN 1072 schemes)
    {"_fuss", [](int familie, int) { return familie != SWEEP_DIN4227; }, [](SweepMitglied* m) { m->bruecke = 1; }, 0},
    {"_bahn", [](int familie, int) { return familie != SWEEP_DIN4227; }, [](SweepMitglied* m) { m->bruecke = 2; }, 0},
};
const int kDimensionenAnzahl = (int)(sizeof kDimensionen / sizeof kDimensionen[0]);

SweepMitglied Mitglied(int familie, int typ, int variante, uint32_t saat, int lagen,
                       std::vector<int> codes, const Dimension* dimension = nullptr)
{
    SweepMitglied m;
    m.familie = familie;
    m.typ = typ;
    m.variante = variante;
    m.saat = saat;
    m.codes = std::move(codes);
    if (dimension) dimension->setzen(&m);
    if (dimension && dimension->lagen > 0) lagen = dimension->lagen;
    Sweep_Vervollstaendigen(&m, lagen);
    char name[96];
    std::snprintf(name, sizeof name, "%s_%d_v%d_l%d_s%u%s", kBeispiel[familie], typ, variante, lagen,
                  (unsigned)saat, dimension ? dimension->suffix : "");
    m.name = name;
    return m;
}

// The member in the concrete grade of place `platz` of its family's list.
SweepMitglied Mit_Beton(SweepMitglied m, int platz)
{
    m.beton = platz;
    m.name += "_b" + std::to_string(platz);
    return m;
}

// The member of option `i` of Sweep_Optionen on type `typ`: its proof, with the edge-stress
// proof the serviceability proofs take their stress state from.
SweepMitglied Mit_Option(int i, int typ, uint32_t saat)
{
    const SweepOption& o = Sweep_Optionen()[(size_t)i];
    std::vector<int> codes = {o.code};
    if (o.familie != SWEEP_DIN4227) codes.push_back(o.familie == SWEEP_FB102 ? 350 : 550);
    std::sort(codes.begin(), codes.end());
    SweepMitglied m = Mitglied(o.familie, typ, 0, saat, 1, codes);
    m.option = i;
    int knopf = 0;
    std::sscanf(o.knoepfe, "button %d", &knopf);
    m.name += "_opt" + std::to_string(o.code) + "k" + std::to_string(knopf);
    return m;
}

// The codes of a member: a window of `n` codes of its family, moved on by `schritt`.
std::vector<int> Codes_Fenster(int familie, int schritt, int n)
{
    const std::vector<SweepCode>& alle = Sweep_Codes(familie);
    std::vector<int> c;
    if (alle.empty()) return c;
    n = std::min<int>(n, (int)alle.size());
    for (int i = 0; i < n; ++i) c.push_back(alle[(size_t)(schritt * n + i) % alle.size()].code);
    // The serviceability proofs take their stress state from the edge-stress proof.
    const int randspannungen = familie == SWEEP_FB102 ? 350 : familie == SWEEP_EC2 ? 550 : 0;
    if (randspannungen) c.push_back(randspannungen);
    std::sort(c.begin(), c.end());
    c.erase(std::unique(c.begin(), c.end()), c.end());
    return c;
}

int Feld_Anzahl(int typ) { return (int)Felder_Of(Form_Of(typ)).size(); }

// The variants of several fields at once, a chain at its upper limit and one side changed that
// the type has (the rectangle and the ring have no sides, the rectangle no upper limit).
std::vector<int> Mehrfach_Varianten(int typ, int k)
{
    std::vector<int> v = {SWEEP_MEHRERE + k};
    if (typ != 31) v.push_back(SWEEP_OBERGRENZE + k);
    if (typ == 32 || typ == 33 || typ == 35) v.push_back(SWEEP_EINSEITIG + k);
    return v;
}

}  // namespace

std::vector<SweepMitglied> Sweep_Stichprobe(void)
{
    // Per family and type: the type's section with 1, 2 and the most tendon layers, a scaled
    // one, and fields changed alone; each with a window of its family's proof codes, so that the
    // windows together cover every code on every type. Then several fields at once, a chain at
    // its upper limit, one side changed, and each dimension of the table once.
    std::vector<SweepMitglied> s;
    const int fenster = 5;
    for (int f = 0; f < SWEEP_FAMILIEN; ++f)
        for (int typ = 31; typ <= 35; ++typ) {
            const int runden =
                ((int)Sweep_Codes(f).size() + fenster - 1) / fenster;  // windows to cover all
            int k = 0;
            const uint32_t saat = (uint32_t)(1000 * f + 10 * typ);
            s.push_back(Mitglied(f, typ, 0, saat, 1, Codes_Fenster(f, k++, fenster)));
            s.push_back(Mitglied(f, typ, 0, saat + 1, 2, Codes_Fenster(f, k++, fenster)));
            // The most layers on each type under one family (turn about), the wide mode all.
            const int viele = (typ - 31) % SWEEP_FAMILIEN == f ? kLagenMax : 2;
            s.push_back(Mitglied(f, typ, 0, saat + 2, viele, Codes_Fenster(f, k++, fenster)));
            s.push_back(Mitglied(f, typ, 1, saat + 3, 2, Codes_Fenster(f, k++, fenster)));
            s.push_back(Mitglied(f, typ, 1, saat + 4, 1, Codes_Fenster(f, k++, fenster)));
            const int felder = Feld_Anzahl(typ);
            const int ziel = std::max(runden + 3, 14);  // members of the type and family
            for (int i = 0; k < ziel - 1; ++i)
                s.push_back(Mitglied(f, typ, 2 + (i * 7) % felder, saat + 5 + (uint32_t)i,
                                     1 + i % 2, Codes_Fenster(f, k++, fenster)));
            // One field at its lower limit (the wide mode: every field).
            s.push_back(Mitglied(f, typ, SWEEP_UNTERGRENZE + (5 * f + 3) % felder, saat + 99, 1,
                                 Codes_Fenster(f, k++, fenster)));
            int j = 0;
            for (int v : Mehrfach_Varianten(typ, f)) {
                s.push_back(Mitglied(f, typ, v, saat + 90 + (uint32_t)j, 1 + (typ + j) % 2,
                                     Codes_Fenster(f, k++, fenster)));
                ++j;
            }
            for (int d = 0; d < kDimensionenAnzahl; ++d)
                if (kDimensionen[d].gilt(f, typ))
                    s.push_back(Mitglied(f, typ, (typ + f + d) % 2, saat + 98 - (uint32_t)(10 * d), 1 + (f + d) % 2,
                                         Codes_Fenster(f, k++, fenster), &kDimensionen[d]));
        }
    // Concrete grades: the family's lowest, its highest and one between (the wide mode: each).
    for (int f = 0; f < SWEEP_FAMILIEN; ++f) {
        const std::vector<SweepBeton>& b = Sweep_Betone(f);
        const size_t wahl[3] = {0, b.size() * 2 / 3, b.size() - 1};
        for (int i = 0; i < 3; ++i)
            s.push_back(Mit_Beton(Mitglied(f, 31 + (2 * i + f) % 5, 0, (uint32_t)(1000 * f + 900 + i), 1 + i % 2,
                                           Codes_Fenster(f, i, fenster)),
                                  b[wahl[i]].platz));
    }
    // Proof options: one of each proof kind, the families in turn (the wide mode: every option).
    const std::pair<int, int> optionen[] = {{301, 1}, {331, 2}, {343, 5}, {353, 2}, {373, 2}, {536, 1}, {538, 2}, {572, 4}};
    for (const auto& w : optionen)
        for (size_t i = 0; i < Sweep_Optionen().size(); ++i) {
            const SweepOption& o = Sweep_Optionen()[i];
            char knopf[16];
            std::snprintf(knopf, sizeof knopf, "button %d\n", w.second);
            if (o.code == w.first && std::strcmp(o.knoepfe, knopf) == 0)
                s.push_back(Mit_Option((int)i, kBeispielTyp[o.familie], (uint32_t)(7000 + i)));
        }
    return s;
}

std::vector<SweepMitglied> Sweep_Breit(int saaten)
{
    std::vector<SweepMitglied> s;
    for (int f = 0; f < SWEEP_FAMILIEN; ++f) {
        std::vector<int> alle;
        for (const SweepCode& c : Sweep_Codes(f)) alle.push_back(c.code);
        for (int typ = 31; typ <= 35; ++typ)
            for (int n = 0; n < saaten; ++n) {
                const uint32_t saat = (uint32_t)(100000 * f + 1000 * typ + 37 * n + 1);
                for (int lagen : {1, 2, kLagenMax}) s.push_back(Mitglied(f, typ, 0, saat, lagen, alle));
                s.push_back(Mitglied(f, typ, 1, saat + 1, 1 + n % 2, alle));
                for (int k = 0; k < Feld_Anzahl(typ); ++k) {
                    s.push_back(Mitglied(f, typ, 2 + k, saat + 2 + (uint32_t)k, 1 + (n + k) % 2, alle));
                    if (n == 0)
                        s.push_back(Mitglied(f, typ, SWEEP_UNTERGRENZE + k, saat + 500 + (uint32_t)k, 1, alle));
                }
                // several fields at once, chains at their upper limits, one side: four each
                for (int k = 0; k < 4; ++k) {
                    int j = 0;
                    for (int v : Mehrfach_Varianten(typ, 4 * n + k)) {
                        s.push_back(Mitglied(f, typ, v, saat + 600 + (uint32_t)(10 * k + j), 1 + (n + k) % 2, alle));
                        ++j;
                    }
                }
                for (int d = 0; d < kDimensionenAnzahl; ++d)
                    if (kDimensionen[d].gilt(f, typ))
                        s.push_back(Mitglied(f, typ, (n + d) % 2, saat + 3 + 700 * (uint32_t)d, 1 + n % 2, alle,
                                             &kDimensionen[d]));
            }
        // each concrete grade of the family once, the types in turn
        const std::vector<SweepBeton>& b = Sweep_Betone(f);
        for (size_t i = 0; i < b.size(); ++i)
            s.push_back(Mit_Beton(Mitglied(f, 31 + (int)i % 5, 0, (uint32_t)(100000 * f + 90000 + i), 1 + (int)i % 2, alle),
                                  b[i].platz));
    }
    // every option of every proof kind once per family on the family's example type, with
    // more seeds also on the types in turn
    for (size_t i = 0; i < Sweep_Optionen().size(); ++i) {
        const int familie = Sweep_Optionen()[i].familie;
        s.push_back(Mit_Option((int)i, kBeispielTyp[familie], (uint32_t)(70000 + i)));
        for (int n = 1; n < saaten; ++n) {
            const int typ = 31 + (int)(i + (size_t)n) % 5;
            if (typ != kBeispielTyp[familie]) s.push_back(Mit_Option((int)i, typ, (uint32_t)(70000 + 100 * n + i)));
        }
    }
    return s;
}

// ---- Events and forces ---------------------------------------------------------------------------

namespace {

// Where the cross-section sheet lies on the 792 x 545 screen (its page items are placed from it).
const int kBlattX = 63, kBlattY = 18;

// The reinforcement page (register 4): each layer's area set to 0 as a user does it. The pointer
// moves onto the layer's line (the sheet reports it and shows the layer's box), a press opens
// the layer sheet, "As" is chosen, 0 entered and taken with OK. A layer shorter than 3 cm has
// no sheet. The box girder's layers lie in two views, the left one's (layers 10 .. 27) shown
// while the page's view (the geometry page's) is below 3, the right one's else; its strips 624
// and 623 go over to the other. The pointer takes a place of the layer's area that no other
// area of the view covers.
std::string Ohne_Bewehrung(const SweepMitglied& m, int ansicht)
{
    SweepQuerschnitt q;
    if (!Sweep_Querschnitt(m, &q)) return "";
    const bool box = q.form == QUERSCHNITT_HOHLKASTEN;
    std::string e = "button 10004    # reinforcement page\n";
    std::vector<bool> leer(q.laengen.size(), false);
    struct Bereich {
        int id, x1, y1, x2, y2;
    };
    auto bereiche = [&](bool links) {
        std::vector<Bereich> b;
        for (int id = 400; id <= 434; ++id) {
            if (box && (id == 420 || ((id >= 410 && id <= 427) != links))) continue;
            Bereich r{id, 0, 0, 0, 0};
            if (Bewehrung_Hotspot(q.form, id, &r.x1, &r.y1, &r.x2, &r.y2)) b.push_back(r);
        }
        return b;
    };
    auto ansicht_leeren = [&](bool links) {
        const std::vector<Bereich> b = bereiche(links);
        for (const Bereich& r : b) {
            int lage = r.id - 400;
            if (q.form == QUERSCHNITT_KREISRING) {
                if (r.id > 404) continue;
                lage = lage > 3 ? 1 : 0;
            }
            if (lage >= (int)q.laengen.size() || leer[(size_t)lage] || q.laengen[(size_t)lage] < 3.0) continue;
            // The page lays the smaller areas above the larger ones (of equal ones the later
            // layer): the place farthest (up to 4 pixels) from every area above this one, then
            // nearest to its centre.
            const int cx = (r.x1 + r.x2) / 2, cy = (r.y1 + r.y2) / 2;
            auto flaeche = [](const Bereich& a) { return (a.x2 - a.x1) * (a.y2 - a.y1); };
            int px = 0, py = 0, frei_best = 0;
            long best = -1;
            for (int x = r.x1 + 1; x < r.x2; ++x)
                for (int y = r.y1 + 1; y < r.y2; ++y) {
                    int frei = 4;
                    for (const Bereich& o : b)
                        if (o.id != r.id && (flaeche(o) < flaeche(r) || (flaeche(o) == flaeche(r) && o.id > r.id)))
                            frei = std::min(frei, std::max({o.x1 - x, x - o.x2, o.y1 - y, y - o.y2}));
                    const long d = (long)(x - cx) * (x - cx) + (long)(y - cy) * (y - cy);
                    if (frei > 0 && (frei > frei_best || (frei == frei_best && d < best)))
                        frei_best = frei, best = d, px = x, py = y;
                }
            if (best < 0) continue;
            leer[(size_t)lage] = true;
            const std::string xy = std::to_string(kBlattX + px) + " " + std::to_string(kBlattY + py);
            e += "move " + xy + "\npress " + xy + "\nrelease " + xy + "\nbutton 22\nfield 11 0\nbutton 3\n";
        }
    };
    const bool links = ansicht < 3;
    ansicht_leeren(links);
    if (box) {
        e += links ? "button 624      # the right view\n" : "button 623      # the left view\n";
        ansicht_leeren(!links);
    }
    return e;
}

}  // namespace

namespace {

// The bridge type (1 foot, 2 railway) as a user sets it: its option button clicked before the OK
// of the calculation options, and the assistant's scheme of that bridge in place of the road's
// (the list: 0 road, 1 railway, 2 foot bridges).
bool Bruecke_Ereignisse(int bruecke, std::string* e)
{
    const std::string ok = "button 8        # ... closed with OK\n", wahl = "choose 3 0\n";
    const size_t o = e->find(ok), w = e->find(wahl);
    if (o == std::string::npos || w == std::string::npos || w < o) return false;
    e->replace(w, wahl.size(), bruecke == 2 ? "choose 3 1\n" : "choose 3 2\n");
    e->insert(o, bruecke == 2 ? "click 196 146   # Eisenbahnbrücke\n" : "click 196 129   # Geh- und Radwegbrücke\n");
    return true;
}

}  // namespace

std::string Sweep_Ereignisse(const SweepMitglied& m)
{
    std::string ev = Lies(Beispiel_Ordner(m.familie) + "/session.events");
    // The concrete grade on the material sheet (its list) before the sheet's OK.
    const std::string material = "button 2        # material and proof options\n";
    const size_t mat = ev.find(material);
    if (m.beton >= 0) {
        if (mat == std::string::npos) return "";
        ev.insert(mat + material.size(), std::string(m.familie == SWEEP_DIN4227 ? "choose 96 " : "choose 281 ") +
                                             std::to_string(m.beton) + "\n");
    }
    const std::string geometrie = "button 1        # cross-section geometry\n";
    const size_t g = ev.find(geometrie);
    const size_t p = ev.find("\nbutton 10\n");
    if (g == std::string::npos || p == std::string::npos || p < g) return "";
    std::string e = ev.substr(0, g + geometrie.size());
    e += "# the member (" + m.name + ")\n";
    const int form = Form_Of(m.typ);
    if (m.asymmetrisch) e += "button 398\n";
    int ansicht = 0;
    for (const auto& f : m.felder) {
        if (form == QUERSCHNITT_HOHLKASTEN) {
            const int nach = Ansicht_Of(f.first);
            e += Ansicht_Wechsel(ansicht, nach);
            ansicht = nach;
        }
        e += "field " + std::to_string(f.first) + " " + Zahl(f.second) + "\n";
    }
    e += m.extra;
    if (m.ohneBewehrung) e += Ohne_Bewehrung(m, ansicht);
    if (!m.lagen.empty()) {
        e += "button 23\nbutton 187\n";
        const bool ring = form == QUERSCHNITT_KREISRING;
        const int zeilen = std::max<int>((int)m.lagen.size(), kBeispielLagen[m.familie]);
        int seite = 0;
        for (int r = 0; r < zeilen; ++r) {
            while (r / 8 > seite) {
                e += "button 361\n";
                ++seite;
            }
            const int id = 1000 + 4 * r;
            if (r >= (int)m.lagen.size()) {
                // A row of the example beyond the member's: moved onto the member's first row,
                // then its count 0 (a row left where the example has it lies outside a smaller
                // section; with 0 tendons it carries no steel).
                if (!m.leereLage && !m.lagen.empty()) {
                    if (!ring) e += "field " + std::to_string(id) + " " + Zahl(m.lagen[0].y) + "\n";
                    e += "field " + std::to_string(id + 1) + " " + Zahl(m.lagen[0].z) + "\n";
                }
                e += "field " + std::to_string(id + 3) + " 0\n";
                continue;
            }
            const SweepLage& l = m.lagen[(size_t)r];
            if (!ring) e += "field " + std::to_string(id) + " " + Zahl(l.y) + "\n";
            e += "field " + std::to_string(id + 1) + " " + Zahl(l.z) + "\n";
            e += "field " + std::to_string(id + 2) + " " + Zahl(l.dehnung, 2) + "\n";
            e += "field " + std::to_string(id + 3) + " " + Zahl(l.anzahl) + "\n";
        }
        e += "button 180\n";
    }
    e += ev.substr(g + geometrie.size(), p + 1 - (g + geometrie.size()));
    if (m.bruecke != 0 && !Bruecke_Ereignisse(m.bruecke, &e)) return "";
    e += "button 10\nbutton 1\ntree open " + std::string(kFamilie[m.familie]) + "\n";
    bool erster = true;
    for (int code : m.codes)
        for (const SweepCode& c : Sweep_Codes(m.familie))
            if (c.code == code) {
                if (!erster) e += "button 1\n";
                erster = false;
                e += "tree select " + c.name + "\nbutton 1\n";
                // the proof's options sheet, its switches, OK
                if (m.option >= 0 && Sweep_Optionen()[(size_t)m.option].code == code)
                    e += "button 18\n" + std::string(Sweep_Optionen()[(size_t)m.option].knoepfe) + "button 999\n";
            }
    // A member with an option saves its input, to be opened again.
    e += std::string("button 11\nbutton 5\nbutton 8\nanswer ") + (m.option >= 0 ? "yes" : "no") + "\nbutton 1\n";
    return e;
}

namespace {

// The forces of the foot and the railway scheme from the road scheme's 103 load cases: 1 to 11
// (permanent actions, settlements, temperatures) as they are. The foot bridge's 15: the crowd in
// 12 to 15 the rest surfaces' rows times 5 / 3 (5 kN/m2 against 3). The railway's 139: the
// scheme's road rest surfaces 12 to 15 without forces (no railway combination takes them, and the
// input check names them), the footway 16 to 19 as it is, per track 20 positions of LM71, SW/0 and SW/2
// from the tandem's 20 rows of the lane of that number (track 1: 22 to 41, track 2: 64 to 83)
// times 1000 / 600 (LM71: four axles of 250 kN against two of 300), 4/3 and 5/3.
std::vector<std::vector<double>> Brueckenkraefte(const std::vector<std::vector<double>>& strasse, int bruecke)
{
    std::vector<std::vector<double>> k(strasse.begin(), strasse.begin() + 11);
    auto mal = [](std::vector<double> v, double f) {
        for (double& x : v) x *= f;
        return v;
    };
    if (bruecke == 1) {
        for (int i = 11; i < 15; ++i) k.push_back(mal(strasse[(size_t)i], 5.0 / 3.0));
        return k;
    }
    for (int i = 11; i < 15; ++i) k.push_back(std::vector<double>(6, 0.0));
    for (int i = 15; i < 19; ++i) k.push_back(strasse[(size_t)i]);
    for (int tandem : {21, 63})
        for (double f : {1000.0 / 600.0, 4.0 / 3.0, 5.0 / 3.0})
            for (int i = 0; i < 20; ++i) k.push_back(mal(strasse[(size_t)(tandem + i)], f));
    return k;
}

}  // namespace

std::string Sweep_Kraefte(const SweepMitglied& m)
{
    std::string out;
    const double fn = m.kraftFaktor * m.stufe, fm = std::pow(m.kraftFaktor, 1.5) * m.stufe;
    std::vector<std::vector<double>> faelle;
    for (const std::string& z : Zeilen(Lies(Beispiel_Ordner(m.familie) + "/schnittgroessen.txt"))) {
        std::vector<double> v = Zahlen(z);
        if (v.size() == 6) faelle.push_back(v);
    }
    // The road scheme's fatigue vehicle of lane 1 (load cases 42 to 61) where the example leaves
    // it without forces: the tandem's rows of the same positions (22 to 41) times 0.8, four axles
    // of 120 kN against two of 300 kN, so that the damage-equivalent fatigue proof has its load.
    if (faelle.size() == 103 && m.bruecke == 0) {
        bool leer = true;
        for (int k = 41; k < 61; ++k)
            for (double x : faelle[(size_t)k]) leer = leer && x == 0.0;
        if (leer)
            for (int k = 41; k < 61; ++k)
                for (int i = 0; i < 6; ++i) faelle[(size_t)k][(size_t)i] = 0.8 * faelle[(size_t)k - 20][(size_t)i];
    }
    if (m.bruecke != 0 && faelle.size() == 103) faelle = Brueckenkraefte(faelle, m.bruecke);
    int fall = 0;
    for (const std::vector<double>& v : faelle) {
        const double x = ++fall >= kVerkehrAb ? m.verkehr : 1.0;
        const double f[6] = {fn * x, fn * x, fn * x, fm * x, fm * x, fm * x};
        for (int i = 0; i < 6; ++i) out += (i ? " " : "") + Zahl(v[(size_t)i] * f[i], 2);
        out += "\n";
    }
    return out;
}

std::string Sweep_Beschreibung(const SweepMitglied& m)
{
    std::string s = "member " + m.name + ": seed " + std::to_string(m.saat) + ", start \"" +
                    kBeispiel[m.familie] + " " + std::to_string(m.typ) + " 07\" (a copy of examples/" +
                    kBeispiel[m.familie] + " with this start line, session.events and, for\n" +
                    "schnittgroessen.txt, its forces times " + Zahl(m.kraftFaktor * m.stufe, 4) +
                    " (N, Q) and " + Zahl(std::pow(m.kraftFaktor, 1.5) * m.stufe, 4) + " (T, M)" +
                    (m.verkehr != 1.0 ? ", those of load case " + std::to_string(kVerkehrAb) + " on besides times " +
                                            Zahl(m.verkehr, 2)
                                      : std::string()) +
                    " (Sweep_Kraefte: the fatigue vehicle where the example has none)" +
                    "; BUILD_DIR=build-asan scripts/run-example --keep NAME)\n";
    s += "---- session.events\n" + Sweep_Ereignisse(m) + "----\n";
    return s;
}

// ---- Runs ----------------------------------------------------------------------------------------

namespace {

// The listing's pages: where each figure stands and the table text lines of its page.
void Seiten_Of(const std::string& zav, SweepLauf* r)
{
    ZgDocument doc;
    if (!ZG_Layout_Listing(zav.c_str(), &doc)) return;
    const ZgPageGeometry& g = Zg_Page_Geometry();
    r->seitenBreite = g.width, r->seitenHoehe = g.height, r->seitenFuss = g.bottom;
    std::vector<bool> mit(doc.pages.size(), false);
    for (const ZgFigurePlace& f : doc.figures) {
        r->figuren.push_back({f.page, f.left, f.top, f.left + f.width, f.top + f.height, ""});
        if (f.page >= 0 && f.page < (int)mit.size()) mit[(size_t)f.page] = true;
    }
    for (size_t p = 0; p < doc.pages.size(); ++p) {
        if (!mit[p]) continue;
        for (const ZgOp& op : doc.pages[p].ops) {
            // Table text: one character a cell, its baseline at y, set from x.
            if (op.kind != ZgOp::TEXT || op.cell <= 0 || op.halign != 0 || op.valign != 0) continue;
            std::string t;
            for (const ZgSpan& sp : op.spans) t += sp.text;
            size_t zeichen = 0;
            for (unsigned char c : t) zeichen += (c & 0xC0) != 0x80;
            const size_t a = t.find_first_not_of(' ');
            if (a == std::string::npos) continue;
            size_t e = t.size();
            while (e > a && t[e - 1] == ' ') --e;
            size_t vorne = 0, hinten = 0;
            for (size_t i = 0; i < a; ++i) vorne += ((unsigned char)t[i] & 0xC0) != 0x80;
            for (size_t i = e; i < t.size(); ++i) hinten += ((unsigned char)t[i] & 0xC0) != 0x80;
            r->texte.push_back({(int)p, op.x + op.cell * (double)vorne, op.y - 0.75 * op.size,
                                op.x + op.cell * (double)(zeichen - hinten), op.y + 0.2 * op.size,
                                t.substr(a, e - a)});
        }
    }
}

}  // namespace

SweepLauf Sweep_Run(const SweepMitglied& m, const std::string& programm, int sekunden)
{
    SweepLauf r;
    const char* tmp = std::getenv("TMPDIR");
    std::string vorlage = std::string(tmp && *tmp ? tmp : "/tmp") + "/juv_sweep_XXXXXX";
    std::vector<char> puffer(vorlage.begin(), vorlage.end());
    puffer.push_back('\0');
    if (!mkdtemp(puffer.data())) return r;
    const std::string ordner = puffer.data();
    const std::string lauf = ordner + "/run";
    std::error_code ec;
    fs::create_directories(lauf, ec);
    const std::string id = kBeispiel[m.familie];
    const std::string bsp = Beispiel_Ordner(m.familie);
    fs::copy_file(bsp + "/" + id + "_07.INP", lauf + "/" + id + "_07.INP", ec);
    fs::copy_file(bsp + "/" + id + "_07.TXT", lauf + "/" + id + "_07.TXT", ec);
    {
        std::ofstream(lauf + "/schnittgroessen.txt", std::ios::binary) << Sweep_Kraefte(m);
        std::ofstream(lauf + "/session.events", std::ios::binary) << Sweep_Ereignisse(m);
    }
    const std::string daten = std::string(JUV_SOURCE_ROOT) + "/data";
    // One session on the run folder with those events (`shots`: the viewer's pictures and texts
    // there): its exit code (-1 killed), signal.
    auto sitzung = [&](const std::string& ereignisse, const std::string& err, const std::string& shots, int* signal) {
        const pid_t pid = fork();
        if (pid == 0) {
            if (chdir(lauf.c_str()) != 0) _exit(120);
            setenv("DATA", daten.c_str(), 1);
            setenv("ZW_CUROB_DATAPATH", daten.c_str(), 1);
            setenv("EXEC", lauf.c_str(), 1);
            setenv("TEMP", ordner.c_str(), 1);
            setenv("DRAM", ordner.c_str(), 1);
            setenv("ZW_SCREEN", "792x545", 1);
            setenv("ZW_EVENTS", ereignisse.c_str(), 1);
            setenv("ZELKMEM", "64", 0);
            if (shots.empty()) unsetenv("ZW_SHOTS");
            else setenv("ZW_SHOTS", shots.c_str(), 1);
            unsetenv("ZW_CALL_LOG");
            const int fo = open((ordner + "/stdout.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int fe = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(fo, 1);
            dup2(fe, 2);
            alarm((unsigned)sekunden);  // a hang ends with SIGALRM
            std::vector<std::string> args = {programm, id, std::to_string(m.typ), "07"};
            std::vector<char*> argv;
            for (std::string& x : args) argv.push_back(&x[0]);
            argv.push_back(nullptr);
            execv(programm.c_str(), argv.data());
            _exit(121);
        }
        int status = 0, code = -1;
        *signal = 0;
        if (pid > 0 && waitpid(pid, &status, 0) == pid) {
            if (WIFEXITED(status)) code = WEXITSTATUS(status);
            if (WIFSIGNALED(status)) *signal = WTERMSIG(status);
        }
        return code;
    };
    const std::string err = ordner + "/stderr.txt";
    // A member with an option saves, which removes the listing: its text as the viewer showed it.
    const std::string shots = m.option >= 0 ? ordner + "/shots" : "";
    r.code = sitzung(lauf + "/session.events", err, shots, &r.signal);
    r.zeit = r.signal == SIGALRM;
    r.err = Lies(err);
    r.listing = Lies(lauf + "/" + id + "_07.ZAV.txt");
    if (!shots.empty()) {
        std::string letzte;
        for (const auto& d : fs::directory_iterator(shots, ec)) {
            const std::string n = d.path().filename().string();
            if (n.rfind("listing-", 0) == 0 && n.size() == 16 && n.compare(12, 4, ".txt") == 0 && n > letzte) letzte = n;
        }
        if (!letzte.empty()) r.listing = Lies(shots + "/" + letzte);
    }
    r.zav = Lies(lauf + "/" + id + "_07.ZAV");
    if (!r.zav.empty()) Seiten_Of(lauf + "/" + id + "_07.ZAV", &r);
    // A member with an option: its saved input opened again, calculated and shown, not saved.
    if (m.option >= 0 && r.code == 1) {
        std::ofstream(lauf + "/wieder.events", std::ios::binary) << "button 5\nbutton 8\nanswer no\nbutton 1\n";
        int signal = 0;
        r.wiederCode = sitzung(lauf + "/wieder.events", ordner + "/stderr2.txt", "", &signal);
        if (signal) r.wiederCode = -1;
        r.err += Lies(ordner + "/stderr2.txt");
        r.wieder = Lies(lauf + "/" + id + "_07.ZAV.txt");
    }
    // The listing kept under the member's name, so that the listings of two builds can be
    // compared file by file.
    if (const char* listen = std::getenv("JUV_SWEEP_LISTINGS"); listen && *listen && !m.name.empty()) {
        fs::create_directories(listen, ec);
        std::ofstream(std::string(listen) + "/" + m.name + ".txt", std::ios::binary) << r.listing;
    }
    if (!std::getenv("JUV_SWEEP_KEEP")) fs::remove_all(ordner, ec);
    else r.err += "\n(work folder kept: " + ordner + ")";
    return r;
}

// ---- Invariants 5 and 8 --------------------------------------------------------------------------

namespace {

// Section values of one row of "Querschnittswerte": ys, Iy, zs, Iz, A (cm, dm4, cm2).
struct Werte {
    double ys = 0, iy = 0, zs = 0, iz = 0, a = 0, alpha = 0;  // alpha: principal axes, degrees
};

// The corners sigma1 .. sigma4 of the stress tables: top left, top right, bottom right, bottom
// left (the ring: top, right, bottom, left). They are fixed points of the outline by shape, not
// its extremes: the box girder's top corners are the tops of its cantilever tips (points 16 and
// 4), which lie below the deck's top edge when the heights of the tips and of the deck differ.
// False without an outline.
bool Ecken(const SweepQuerschnitt* q, const std::vector<double>& py, const std::vector<double>& pz,
           double ey[4], double ez[4])
{
    if (q && q->form == QUERSCHNITT_KREISRING) {
        const double r = q->d / 2;
        const double y[4] = {r, 2 * r, r, 0}, z[4] = {0, r, 2 * r, r};
        for (int k = 0; k < 4; ++k) ey[k] = y[k], ez[k] = z[k];
        return r > 0;
    }
    if (!q || py.size() < 3 || pz.size() != py.size()) return false;
    double z0 = 1e300;
    for (double z : pz) z0 = std::min(z0, z);
    if (z0 < -0.05) return false;  // an outline above its top edge (invariant 3) has no corners
    // Outline point numbers of the corners: rectangle, T-beam, I-section, box girder.
    static const int kPunkt[4][4] = {{0, 1, 2, 3}, {0, 1, 5, 6}, {0, 1, 6, 7}, {16, 4, 9, 11}};
    const int form = q->form;
    if (form < 0 || form > 3) return false;
    for (int k = 0; k < 4; ++k) {
        const size_t i = (size_t)kPunkt[form][k];
        if (i >= py.size()) return false;
        ey[k] = py[i], ez[k] = pz[i];
    }
    return true;
}

// The top edge from top corner k (0 left, 1 right) inwards, as outline point numbers: the
// flange top of the T-beam and I-section, the box girder's cantilever top and deck.
std::vector<int> Obere_Kante(int form, int k)
{
    if (form == QUERSCHNITT_HOHLKASTEN) return k == 0 ? std::vector<int>{16, 17, 18, 19, 20} : std::vector<int>{4, 3, 2, 1, 0};
    if (form == QUERSCHNITT_PLATTENBALKEN || form == QUERSCHNITT_DOPPELT) return k == 0 ? std::vector<int>{0, 1} : std::vector<int>{1, 0};
    return {};
}

template <class Fehler>
void Pruefen_Vorspannung(const std::vector<std::string>& zeilen,
                         const SweepQuerschnitt* q, const std::vector<double>& py,
                         const std::vector<double>& pz, Fehler fehler)
{
    const bool ring = q && q->form == QUERSCHNITT_KREISRING;
    // The section of each row of "Querschnittswerte": the full section's values and, beside
    // them (T-beam, I-section, box girder), the effective section's.
    std::map<std::string, Werte> werte, mitwirkend;
    // Whether N and M take the effective section ("Vollquerschnitt" / "Mitwirkender
    // Querschnitt" marked under "Normalkraft" and "Moment").
    bool n_mitw = false, m_mitw = false;
    // The section a kind of load case takes.
    std::map<std::string, std::string> art;
    // The tendon layers: count, y, z, Vo (the ring: y and z on the centre).
    struct Lage {
        double y, z, vo;
    };
    std::vector<Lage> lagen;
    double summe = -1;
    // The most a flange loses to its effective width (bi - beff,i of "Mitwirkende Breiten", cm):
    // the effective section's flange tips lie up to this far in from the outline's.
    double kuerzung = 0;
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const std::string& z = zeilen[i];
        const std::vector<std::string> w = Woerter(z);
        if (z == "Mitwirkende Breiten")
            for (size_t j = i + 3; j < zeilen.size(); ++j) {
                const std::vector<double> v = Zahlen(zeilen[j]);
                if (v.size() < 4 || zeilen[j].rfind("bi ", 0) == 0) break;
                kuerzung = std::max(kuerzung, v[v.size() - 2] - v[v.size() - 1]);
            }
        if (w.size() >= 6 && werte.size() < 5 &&
            (w[0] == "Brutto" || w[0] == "Netto" || w[0].rfind("Ideell", 0) == 0) && !werte.count(w[0])) {
            bool lesbar = true;
            for (const std::string& x : w) lesbar = lesbar && !Zusammengelaufen(x);
            const std::vector<double> v = Zahlen(z);
            if (lesbar && v.size() >= 5) {
                werte[w[0]] = {v[0], v[1], v[2], v[3], v[4], v.size() >= 6 ? v[5] : 0.0};
                mitwirkend[w[0]] = v.size() >= 12 ? Werte{v[6], v[7], v[8], v[9], v[10], v[11]} : werte[w[0]];
            }
        }
        if (z == u8"Querschnittswerte für Spannungsberechnungen nach Zustand I")
            for (size_t j = i + 2; j < zeilen.size() && j < i + 20; ++j) {
                const std::string& r = zeilen[j];
                if (r.size() < 20 || r[0] == ' ') {
                    const size_t kn = r.find("Normalkraft"), km = r.find("Moment");
                    if (kn == std::string::npos || km == std::string::npos || j + 2 >= zeilen.size()) break;
                    for (size_t k = j + 1; k <= j + 2; ++k) {
                        const std::string& o = zeilen[k];
                        const size_t x = o.find(" o");
                        if (x == std::string::npos || o.rfind("Mitwirkender", 0) != 0) continue;
                        const bool unter_m = std::fabs((double)x + 1 - (double)km) < std::fabs((double)x + 1 - (double)kn);
                        (unter_m ? m_mitw : n_mitw) = true;
                    }
                    break;
                }
                std::string sq = r.substr(0, 18);
                while (!sq.empty() && sq.back() == ' ') sq.pop_back();
                art[r.substr(19)] = sq;
            }
        if (z == "Spanngliedlagen" && lagen.empty())
            for (size_t j = i + 3; j < zeilen.size(); ++j) {
                const std::string& r = zeilen[j];
                if (r.rfind("Lage ", 0) != 0) {
                    const std::vector<double> s = Zahlen(r);
                    if (Hat(r, u8"ΣVo") && s.size() == 1) summe = s[0];
                    break;
                }
                const std::vector<double> v = Zahlen(r.substr(std::min<size_t>(r.size(), 20)));
                if (v.size() < (ring ? 6u : 8u)) {
                    lagen.clear();
                    break;
                }
                if (ring) lagen.push_back({q->d / 2, q->d / 2, v[v.size() - 2]});
                else lagen.push_back({v[1], v[2], v[v.size() - 2]});
            }
    }
    if (lagen.empty()) return;
    double p = 0;
    for (const Lage& l : lagen) p += l.vo;
    if (summe >= 0 && std::fabs(summe - p) > 0.05 * (double)lagen.size() + 0.05)
        fehler(5, u8"ΣVo = " + Zahl(summe) + " kN, the layers' Vo add up to " + Zahl(p) + " kN");
    // The prestress load cases: "Einwirkung k: Vorspannung" of the load-case results and of
    // their corner stresses.
    struct Fall {
        int nr;
        std::vector<double> v;
        std::string name, zeile;
    };
    std::vector<Fall> kraefte, spannungen;
    bool verweigert = false;  // a proof "nicht geführt" for its section
    for (const std::string& r : zeilen) verweigert = verweigert || Hat(r, u8"nicht geführt: ");
    int ermittelbar_gemeldet = 0;
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const bool lf = zeilen[i] == "Lastfallergebnisse";
        if (!lf && zeilen[i] != u8"Betoneckspannungen der Lastfälle") continue;
        bool vsp = false;
        for (size_t j = i + 3; j < zeilen.size(); ++j) {
            const std::string& r = zeilen[j];
            if (r.rfind(" Einwirkung ", 0) == 0) {
                vsp = Hat(r, ": Vorspannung");
                continue;
            }
            int nr = 0;
            if (std::sscanf(r.c_str(), "%d", &nr) != 1) break;
            // Stresses the listing does not determine: only on a section whose proofs it refuses.
            if (!lf && Hat(r, "nicht ermittelbar")) {
                if (!verweigert && !ermittelbar_gemeldet++)
                    fehler(5, "load case " + std::to_string(nr) +
                                  ": stresses not determinable, yet no proof is refused: " + Gekuerzt(r));
                continue;
            }
            if (!vsp) continue;
            // Number, values, name (from the first word that is no number).
            const size_t n = lf ? 6 : 4;
            std::vector<double> v;
            size_t at = 0;
            std::string name;
            for (const std::string& x : Woerter(r)) {
                at = r.find(x, at);
                double d;
                if (!Als_Zahl(x, &d)) {
                    name = r.substr(at);
                    break;
                }
                v.push_back(d);
                at += x.size();
            }
            if (v.size() != n + 1 || name.empty()) continue;
            v.erase(v.begin());
            (lf ? kraefte : spannungen).push_back({nr, v, name, r});
        }
    }
    // The kind of a prestress load case by its name.
    // wn the section of N, w that of the moments; both with their principal axes along y and z
    // (else the closed form takes their product of inertia: not checked).
    auto querschnitt_of = [&](const std::string& name, Werte* w, Werte* wn) {
        const char* kind = Hat(name, "ntr.") ? u8"Vorspannung mit nachträglichem Verbund"
                           : Hat(name, "sof.") ? u8"Vorspannung mit sofortigem Verbund"
                           : Hat(name, "ohne") ? u8"Vorspannung mit ohne Verbund" : nullptr;
        if (!kind) return false;
        const auto a = art.find(kind);
        if (a == art.end()) return false;
        static const std::map<std::string, std::string> zeile = {
            {"Brutto", "Brutto"}, {"Netto", "Netto"}, {"ideell Ap", "Ideellz"},
            {"ideell As", "Ideells"}, {"ideell Ap+As", "Ideellz+s"}};
        const auto z = zeile.find(a->second);
        if (z == zeile.end() || !werte.count(z->second)) return false;
        *wn = (n_mitw ? mitwirkend : werte)[z->second];
        *w = (m_mitw ? mitwirkend : werte)[z->second];
        return wn->a > 0 && w->iy > 0 && w->iz > 0 && std::fabs(wn->alpha) < 0.05 && std::fabs(w->alpha) < 0.05;
    };
    // P of the load cases "P zu LF k": -P and -P e beside P` of "P`: ..." (load case k).
    std::vector<const Fall*> p_faelle;
    for (const Fall& f : kraefte)
        if (f.name.rfind("P zu LF ", 0) == 0) p_faelle.push_back(&f);
    const bool voll = q != nullptr;
    if (p_faelle.size() == 1) {
        const Fall& f = *p_faelle[0];
        int k = 0;
        std::sscanf(f.name.c_str() + 8, "%d", &k);
        const Fall* strich = nullptr;
        for (const Fall& g : kraefte)
            if (g.nr == k && g.name.rfind("P`:", 0) == 0) strich = &g;
        Werte w, wn;
        if (strich && querschnitt_of(f.name, &w, &wn)) {
            double pe_z = 0, pe_y = 0;  // kN cm
            // e about the centroid of the section N takes (the moments' stresses then take theirs)
            for (const Lage& l : lagen) pe_z += l.vo * (l.z - wn.zs), pe_y += l.vo * (l.y - wn.ys);
            // The printed centroid and layers are rounded to 0.05 cm, forces to 0.005 kN(m).
            const double tol_n = 0.05 * (double)lagen.size() + 0.06 + 1e-5 * p;
            const double tol_m = p * 0.001 + 0.02 + 1e-5 * p;
            const double mz = -pe_z / 100 + strich->v[4], my = -pe_y / 100 + strich->v[5];
            if (std::fabs(f.v[0] + p) > tol_n)
                fehler(5, "load case " + std::to_string(f.nr) + ": N = " + Zahl(f.v[0]) + " kN, -P = " +
                              Zahl(-p) + u8" kN (ΣVo of the layers): " + Gekuerzt(f.zeile));
            if (voll && std::fabs(f.v[4] - mz) > tol_m)
                fehler(5, "load case " + std::to_string(f.nr) + u8": Mη = " + Zahl(f.v[4], 2) +
                              " kNm, -P e + P` = " + Zahl(mz, 2) + " kNm (e = " + Zahl(pe_z / p, 2) +
                              " cm below zs = " + Zahl(wn.zs) + " cm): " + Gekuerzt(f.zeile));
            if (voll && std::fabs(f.v[5] - my) > tol_m)
                fehler(5, "load case " + std::to_string(f.nr) + u8": Mζ = " + Zahl(f.v[5], 2) +
                              " kNm, -P e + P` = " + Zahl(my, 2) + " kNm (e = " + Zahl(pe_y / p, 2) +
                              " cm beside ys = " + Zahl(wn.ys) + " cm): " + Gekuerzt(f.zeile));
        }
    }
    // The corner stresses of P` and P from their forces (the losses of "P+KS" act after the
    // bond, on a section the listing does not name).
    double ey[4], ez[4];
    if (!voll || !Ecken(q, py, pz, ey, ez)) return;
    for (const Fall& s : spannungen) {
        if (s.name.rfind("P`:", 0) != 0 && s.name.rfind("P zu LF ", 0) != 0) continue;
        const Fall* f = nullptr;
        for (const Fall& g : kraefte)
            if (g.nr == s.nr) f = &g;
        Werte w, wn;
        if (!f || !querschnitt_of(f->name, &w, &wn)) continue;
        const double n = f->v[0], my = f->v[4], mz = f->v[5];
        // The moments on the effective section of a flanged member: its corners are those of
        // its own outline, whose flange tips lie up to `kuerzung` in from the full outline's;
        // a top tip cut in lies on the full outline's top edge (the box girder's cantilever top
        // slopes up from its tip to the deck's top), a bottom corner beside its own.
        const double innen = m_mitw && q->form != QUERSCHNITT_RECHTECK && !ring ? kuerzung : 0.0;
        // kN / cm2 -> MN/m2: * 10; kNm cm / dm4 -> MN/m2: / 10.
        auto sigma = [&](double y, double z) {
            return 10 * n / wn.a + my * (z - w.zs) / (10 * w.iy) + mz * (y - w.ys) / (10 * w.iz);
        };
        // A product of inertia that alpha, printed to 0.1 degrees, leaves unseen:
        // |Iyz| <= tan(2 alpha) / 2 |Iz - Iy|.
        const double grad = 3.14159265358979 / 180;
        const double iyz = 0.5 * std::tan(2 * (std::fabs(w.alpha) + 0.05) * grad) * std::fabs(w.iz - w.iy);
        for (int k = 0; k < 4; ++k) {
            const double soll = sigma(ey[k], ez[k]);
            // The stresses the cut-in tip may take: sigma is linear along each edge, so its
            // extremes over the cut lie at the edge's points passed and at the cut's end.
            double lo = soll, hi = soll;
            const std::vector<int> kante = innen > 0 && k < 2 ? Obere_Kante(q->form, k) : std::vector<int>{};
            bool entlang = kante.size() >= 2;
            for (int i : kante) entlang = entlang && (size_t)i < py.size();
            if (entlang) {
                double rest = innen;
                for (size_t i = 0; i + 1 < kante.size() && rest > 1e-9; ++i) {
                    const double y0 = py[(size_t)kante[i]], z0 = pz[(size_t)kante[i]];
                    const double y1 = py[(size_t)kante[i + 1]], z1 = pz[(size_t)kante[i + 1]];
                    const double dy = std::fabs(y1 - y0);
                    const double t = dy > rest ? rest / dy : 1.0;
                    const double x = sigma(y0 + t * (y1 - y0), z0 + t * (z1 - z0));
                    lo = std::min(lo, x), hi = std::max(hi, x);
                    rest -= dy;
                }
            } else if (innen > 0) {
                const double x = soll + mz * (ey[k] < w.ys ? innen : -innen) / (10 * w.iz);
                lo = std::min(lo, x), hi = std::max(hi, x);
            }
            // The printed values' last digits: sigma 0.005, A 0.5 cm2, I 0.005 dm4, zs, ys and
            // the outline's points 0.05 cm; and the product of inertia above.
            const double ay = std::fabs(ey[k] - w.ys) + innen, az = std::fabs(ez[k] - w.zs);
            const double tol = 0.006 + 1e-3 * std::fabs(soll) + 10 * std::fabs(n) * 0.5 / (wn.a * wn.a) +
                               std::fabs(my) * (0.05 / (10 * w.iy) + az * 0.005 / (10 * w.iy * w.iy)) +
                               std::fabs(mz) * (0.05 / (10 * w.iz) + ay * 0.005 / (10 * w.iz * w.iz)) +
                               iyz * (std::fabs(mz) * az + std::fabs(my) * ay) / (10 * w.iy * w.iz);
            const double ist = s.v[(size_t)k];
            if (ist < lo - tol || ist > hi + tol) {
                fehler(5, "load case " + std::to_string(s.nr) + u8": σ" + std::to_string(k + 1) + " = " +
                              Zahl(s.v[(size_t)k], 2) + " MN/m2, N/A + M z/I gives " + Zahl(soll, 2) +
                              (innen > 0 ? " (" + Zahl(lo, 2) + " .. " + Zahl(hi, 2) + " at the effective flange tip)" : "") +
                              " at (" + Zahl(ey[k]) + ", " + Zahl(ez[k]) + ") cm: " + Gekuerzt(s.zeile));
                break;
            }
        }
    }
}

// A shear verdict that fails pairs the force and the resistance of one row: the row of that
// force, where it prints the interaction of shear and torsion (T/T_Rd,max + V/V_Rd,max or the
// sum of their squares, at least the failing ratio), shows it above 1.
template <class Fehler>
void Pruefen_Schub_Zeilen(const std::vector<Block>& bloecke, Fehler fehler)
{
    struct Zeile {
        double v = -1, t = -1, wechsel = -1;  // |V_red|, T_Ed, interaction (-1: not printed)
        std::string text;
    };
    for (const Block& bl : bloecke) {
        std::vector<Zeile> zeilen;
        bool tabelle = false;
        for (const std::string& z : bl.zeilen) {
            const std::vector<std::string> w = Woerter(z);
            if (Hat(z, "|Vred|") && !w.empty() && w[0] == "Typ") {
                zeilen.clear();
                tabelle = true;
                continue;
            }
            if (tabelle && w.size() > 3 && (w[0] == "min" || w[0] == "max")) {
                Zeile r;
                r.text = z;
                size_t erste = 0;
                for (size_t k = 2; k < w.size(); ++k) {
                    if (w[k] != u8"≤" && w[k] != ">" && w[k] != "<" && w[k] != u8"≥") continue;
                    double a = 0, c = 0;
                    if (!Als_Zahl(w[k - 1], &a) || k + 1 >= w.size() || !Als_Zahl(w[k + 1], &c)) continue;
                    if (!erste) {
                        erste = k;
                        r.v = std::fabs(a);
                    } else if (w[k + 1] == "1") {
                        r.wechsel = a;
                    }
                }
                // T_Ed follows V_Rd,ct and erf as_bQ where the row has torsion.
                double t;
                if (erste && r.wechsel >= 0 && erste + 4 < w.size() && Als_Zahl(w[erste + 3], &t))
                    r.t = std::fabs(t);
                if (erste) zeilen.push_back(r);
                continue;
            }
            if (tabelle && !w.empty() && w[0] != "cm" && w[0].rfind("...", 0) != 0 && w[0] != u8"°" &&
                w[0] != "Extremierung")
                tabelle = false;
            // "Vred,max = X kN > Vrd,max = Y kN ... nicht erfüllt" (or "Vred = X", "TEd,max = X kNm")
            if (!Hat(z, u8"nicht erfüllt") || w.size() < 6 || w[1] != "=" || w[4] != ">") continue;
            const bool quer = w[0].rfind("Vred", 0) == 0, torsion = w[0].rfind("TEd", 0) == 0;
            double x = 0;
            if ((!quer && !torsion) || !Als_Zahl(w[2], &x)) continue;
            bool gefunden = false, haelt = true;
            std::string beleg;
            for (const Zeile& r : zeilen) {
                const double f = quer ? r.v : r.t;
                if (f < 0 || r.wechsel < 0) continue;
                // the force of the row (a box girder's web takes half of it)
                if (std::fabs(f - x) > 0.06 + 1e-4 * x && !(quer && std::fabs(f / 2 - x) <= 0.06 + 1e-4 * x)) continue;
                gefunden = true;
                haelt = haelt && r.wechsel <= 1.0;
                beleg = r.text;
            }
            if (gefunden && haelt)
                fehler(6, "proof " + std::to_string(bl.nummer) + ": \"" + Gekuerzt(z) +
                              "\", yet the row of that force holds its interaction: " + Gekuerzt(beleg));
        }
    }
}

template <class Fehler>
void Pruefen_Ueberdrueckt(const std::vector<Block>& bloecke, Fehler fehler)
{
    for (const Block& bl : bloecke) {
        // The largest corner stress of state I per extremization ("Betoneckspannungen der
        // Lastkombinationen"; the cracked state's tables are not of it).
        std::map<int, double> groesste;
        bool ecken = false;
        int ext = 0;
        for (size_t i = 0; i < bl.zeilen.size(); ++i) {
            const std::string& z = bl.zeilen[i];
            if (z == "Betoneckspannungen der Lastkombinationen") {
                ecken = true;
                continue;
            }
            int n = 0;
            if (std::sscanf(z.c_str(), " Extremierung %d:", &n) == 1) {
                ext = n;
                continue;
            }
            if (!ecken) continue;
            const std::vector<std::string> w = Woerter(z);
            if (w.size() >= 6 && (w[0] == "min" || w[0] == "max") && w[1].rfind(u8"σ", 0) == 0) {
                double v[4];
                int gelesen = 0;
                for (size_t k = 2; k < 6 && Als_Zahl(w[k], &v[gelesen]); ++k) ++gelesen;
                if (gelesen < 4) continue;
                double& g = groesste.emplace(ext, -1e300).first->second;
                for (double x : v) g = std::max(g, x);
            } else if (Hat(z, "MN/m2") || w.empty() || w[0] == "Typ" || w[0].rfind("...", 0) == 0) {
                continue;
            } else {
                ecken = false;
            }
        }
        // The crack widths: rows "type place hw ds sigma_s rho_eff rho_tot eps sr,max wk zulwk".
        bool riss = false;
        ext = 0;
        for (const std::string& z : bl.zeilen) {
            const std::vector<std::string> w = Woerter(z);
            if (w.size() >= 4 && w[0] == "Typ" && std::find(w.begin(), w.end(), "wk") != w.end()) {
                riss = true;
                continue;
            }
            int n = 0;
            if (std::sscanf(z.c_str(), " Extremierung %d:", &n) == 1) {
                ext = n;
                continue;
            }
            if (!riss) continue;
            if (w.size() < 2 || (w[0] != "min" && w[0] != "max")) {
                if (!w.empty() && w[0] != "cm" && !Hat(z, "mm")) riss = false;
                continue;
            }
            const auto g = groesste.find(ext);
            if (g == groesste.end() || g->second > 0) continue;
            const std::vector<double> v = Zahlen(z);
            if (v.size() < 9) continue;
            const double sigma_s = v[v.size() - 7], eps = v[v.size() - 4], wk = v[v.size() - 2];
            if (wk > 0 || sigma_s > 0 || eps > 0)
                fehler(8, "proof " + std::to_string(bl.nummer) + ", extremization " + std::to_string(ext) +
                              ": every corner stress of state I at most " + Zahl(g->second, 2) +
                              u8" MN/m2, yet a cracked-state row: " + Gekuerzt(z));
        }
    }
}

// The proofs' blocks "Nachweis k:" of the listing up to its summary (whose line is returned in
// `zusammenfassung`, -1 without).
std::vector<Block> Bloecke_Of(const std::vector<std::string>& zeilen, int* zusammenfassung)
{
    std::vector<Block> bloecke;
    *zusammenfassung = -1;
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const std::string& z = zeilen[i];
        int n = 0;
        const size_t a = z.find_first_not_of(' ');
        if (a != std::string::npos && std::sscanf(z.c_str() + a, "Nachweis %d:", &n) == 1 &&
            z.compare(a, 9, "Nachweis ") == 0 && *zusammenfassung < 0) {
            bloecke.push_back({n, z.substr(a), {}});
            continue;
        }
        if (Hat(z, "Zusammenfassung aller Nachweise")) {
            *zusammenfassung = (int)i;
            continue;
        }
        if (!bloecke.empty() && *zusammenfassung < 0) bloecke.back().zeilen.push_back(z);
    }
    return bloecke;
}

// A tendon row of the member with tendons outside its section (the sweep's own analysis).
bool Lage_Aussen(const SweepMitglied& m, const SweepQuerschnitt& q)
{
    for (const SweepLage& l : m.lagen) {
        if (l.anzahl <= 0) continue;
        if (q.form == QUERSCHNITT_KREISRING) {
            const double t = q.di > 0 ? (q.d - q.di) / 2 : q.d / 2;
            if (!(l.z > 0 && l.z < t)) return true;
        } else if (!Innen(q.y, q.z, l.y, l.z)) {
            return true;
        }
    }
    return false;
}

}  // namespace

SweepBeweise Sweep_Beweise(const SweepMitglied& m, const SweepLauf& lauf)
{
    SweepBeweise r;
    r.eingegeben = (int)m.codes.size();
    if (lauf.code == 4 && Hat(lauf.err, u8"Datenprüfung:")) {
        r.verweigert = true;  // the data check's box: nothing computed
        return r;
    }
    const std::vector<std::string> zeilen = Zeilen(lauf.listing);
    int zusammenfassung = -1;
    const std::vector<Block> bloecke = Bloecke_Of(zeilen, &zusammenfassung);
    std::string genannt;  // the summary's lines of proofs not made
    for (size_t i = zusammenfassung < 0 ? zeilen.size() : (size_t)zusammenfassung; i < zeilen.size(); ++i)
        if (Hat(zeilen[i], "Nicht nachgewiesen: ") || Hat(zeilen[i], u8"nicht geführt")) genannt += zeilen[i] + "\n";
    bool grund = false;  // a proof not made with its reason
    for (int k = 1; k <= r.eingegeben; ++k) {
        bool urteil = false, nicht = Hat(genannt, ("Nachweis " + std::to_string(k) + " (").c_str());
        for (const Block& bl : bloecke)
            if (bl.nummer == k)
                for (const std::string& z : bl.zeilen) {
                    // a fatigue proof the code does not require of a foot bridge is answered
                    urteil = urteil || Hat(z, u8"erfüllt") || Hat(z, u8"⇒") || Hat(z, u8"Nachweis nicht erforderlich:");
                    nicht = nicht || Hat(z, u8"nicht geführt") || Hat(z, u8"Nicht geführt");
                }
        if (urteil && !nicht) ++r.gemacht;
        grund = grund || nicht;
    }
    SweepQuerschnitt q;
    if (Sweep_Querschnitt(m, &q))
        r.verweigert = !Sweep_Umriss_Fehler(q).empty() || Lage_Aussen(m, q);
    // A field at its lower limit 0 may leave no section the proofs take (a web without height,
    // a flange without thickness): the listing names why.
    if (m.variante >= SWEEP_UNTERGRENZE && m.variante < SWEEP_MEHRERE && grund) r.verweigert = true;
    return r;
}

// ---- Checks --------------------------------------------------------------------------------------

std::vector<SweepBefund> Sweep_Pruefen(const SweepMitglied& m, const SweepLauf& lauf)
{
    std::vector<SweepBefund> b;
    auto fehler = [&](int inv, const std::string& text) { b.push_back({inv, text}); };

    // 1: the session ended as one that did not save, with no sanitizer report, and showed a
    // listing in which each proof entered is made or not made with its reason.
    if (lauf.zeit) fehler(1, "no end: killed after its time");
    else if (lauf.signal) fehler(1, "ended by signal " + std::to_string(lauf.signal));
    else if (m.option >= 0 && lauf.code != 1 && !(lauf.code == 4 && Hat(lauf.err, u8"Datenprüfung:")))
        fehler(1, "exit code " + std::to_string(lauf.code) + " (1 expected: saved, to be opened again)");
    else if (m.option < 0 && lauf.code != 0 && !(lauf.code == 4 && Hat(lauf.err, u8"Datenprüfung:")))
        fehler(1, "exit code " + std::to_string(lauf.code) + " (0 expected: not saved)");
    for (const char* s : {"AddressSanitizer", "LeakSanitizer", "runtime error:",
                          "UndefinedBehaviorSanitizer"})
        if (Hat(lauf.err, s)) {
            const size_t at = lauf.err.find(s);
            fehler(1, "sanitizer: " + Gekuerzt(lauf.err.substr(at > 80 ? at - 80 : 0, 300)));
            break;
        }
    // The data check refusing the input with its box (the next event finds the box open) is
    // the member's answer: nothing is computed.
    const bool abgewiesen = lauf.code == 4 && Hat(lauf.err, u8"Datenprüfung:");
    if (abgewiesen) return b;
    if (lauf.code == 4 || Hat(lauf.err, "could not be applied"))
        fehler(1, "an event of the member was not taken: " + Gekuerzt(lauf.err));
    if (lauf.listing.empty()) {
        fehler(1, "no listing");
        return b;
    }
    // The printed pages: no figure over a table's text, none beyond the foot of its page.
    for (const SweepKasten& f : lauf.figuren) {
        const double eps = 0.05;
        if (f.y1 > lauf.seitenFuss + eps || f.x1 > lauf.seitenBreite + eps || f.x0 < -eps || f.y0 < -eps)
            fehler(1, "a figure of page " + std::to_string(f.seite + 1) + " runs off its page: (" +
                          Zahl(f.x0, 2) + ", " + Zahl(f.y0, 2) + ") to (" + Zahl(f.x1, 2) + ", " +
                          Zahl(f.y1, 2) + ") cm, the text ends at " + Zahl(lauf.seitenFuss, 2) + " cm");
        for (const SweepKasten& t : lauf.texte)
            if (t.seite == f.seite && t.x0 < f.x1 - eps && t.x1 > f.x0 + eps && t.y0 < f.y1 - eps &&
                t.y1 > f.y0 + eps) {
                fehler(1, "a figure of page " + std::to_string(f.seite + 1) + " (" + Zahl(f.y0, 2) + " to " +
                              Zahl(f.y1, 2) + " cm) over the table text \"" + Gekuerzt(t.text) + "\" at " +
                              Zahl(t.y1, 2) + " cm");
                break;
            }
    }
    const std::vector<std::string> zeilen = Zeilen(lauf.listing);
    int zusammenfassung = -1;
    const std::vector<Block> bloecke = Bloecke_Of(zeilen, &zusammenfassung);
    // 9: a member that makes no proof was built to be refused.
    if (!m.codes.empty()) {
        const SweepBeweise bw = Sweep_Beweise(m, lauf);
        if (bw.gemacht == 0 && !bw.verweigert) {
            // the outline of the fields, for the report
            SweepQuerschnitt u;
            std::string punkte;
            if (Sweep_Querschnitt(m, &u))
                for (size_t i = 0; i < u.y.size(); ++i) punkte += " " + std::to_string(i) + " (" + Zahl(u.y[i]) + ", " + Zahl(u.z[i]) + ")";
            std::string grund;
            for (const std::string& z : zeilen)
                if (grund.empty() && Hat(z, u8"nicht geführt: ")) grund = z.substr(z.find(u8"nicht geführt: "));
            fehler(9, "no proof of " + std::to_string(bw.eingegeben) +
                          " made, yet neither the outline nor a tendon row is outside the sheets' limits (" +
                          Gekuerzt(grund) + "); the fields' outline:" + punkte);
        }
    }
    // A member built without reinforcement lists no layer of it.
    for (size_t i = 0; m.ohneBewehrung && i < zeilen.size(); ++i)
        if (zeilen[i] == "Betonstahlbewehrung") {
            for (size_t j = i + 1; j < zeilen.size() && j < i + 6; ++j) {
                int pos = 0;
                char rest = 0;
                if (std::sscanf(zeilen[j].c_str(), " %d %c", &pos, &rest) == 2 && pos > 0 && rest != '-') {
                    fehler(1, "built without reinforcement, yet the listing has the layer: " + Gekuerzt(zeilen[j]));
                    break;
                }
            }
            break;
        }
    for (size_t k = 1; k <= m.codes.size(); ++k) {
        const Block* bl = nullptr;
        for (const Block& x : bloecke)
            if (x.nummer == (int)k) bl = &x;
        bool gemacht = false, nicht = false;
        if (bl)
            for (const std::string& z : bl->zeilen) {
                gemacht = gemacht || Hat(z, u8"erfüllt") || Hat(z, u8"⇒") || Hat(z, u8"Nachweis nicht erforderlich:");
                // A proof an option switched off says "abgewählt".
                nicht = nicht || Hat(z, u8"nicht geführt") || Hat(z, u8"Nicht geführt") || Hat(z, u8"abgewählt");
            }
        bool genannt = false;
        for (const std::string& z : zeilen)
            genannt = genannt || ((Hat(z, u8"nicht geführt") || Hat(z, u8"Nicht geführt") || Hat(z, "Nicht nachgewiesen")) &&
                                  Hat(z, ("Nachweis " + std::to_string(k)).c_str()));
        if (!gemacht && !nicht && !genannt)
            fehler(1, "proof " + std::to_string(k) + " (code " + std::to_string(m.codes[k - 1]) +
                          ") neither made nor named as not made");
    }

    // 13: the option named in its proof's block; 14: the saved input opened again gives the
    // same listing.
    if (m.option >= 0) {
        const SweepOption& o = Sweep_Optionen()[(size_t)m.option];
        std::string name;
        for (const SweepCode& c : Sweep_Codes(m.familie))
            if (c.code == o.code) name = c.name;
        bool genannt = false, da = false;
        for (const Block& x : bloecke)
            if (!name.empty() && x.kopf.size() >= name.size() &&
                x.kopf.compare(x.kopf.size() - name.size(), name.size(), name) == 0) {
                da = true;
                for (const std::string& z : x.zeilen)
                    genannt = genannt || Hat(z, o.text) ||
                              Hat(z, u8"Nachweis in den Nachweisoptionen (Material auswählen) abgewählt");
            }
        std::string knoepfe = o.knoepfe;
        std::replace(knoepfe.begin(), knoepfe.end(), '\n', ' ');
        if (!genannt)
            fehler(13, "proof " + name + " (code " + std::to_string(o.code) + ", options sheet " + knoepfe + ")" +
                           (da ? " does not name \"" : " has no block to name \"") + o.text + "\"");
        if (lauf.wiederCode != 0)
            fehler(14, "the saved input opened again: exit code " + std::to_string(lauf.wiederCode) + " (0 expected)");
        else if (lauf.wieder != lauf.listing) {
            const std::vector<std::string> w = Zeilen(lauf.wieder);
            size_t i = 0;
            while (i < w.size() && i < zeilen.size() && w[i] == zeilen[i]) ++i;
            fehler(14, "the saved input opened again lists otherwise, from line " + std::to_string(i + 1) + ": \"" +
                           Gekuerzt(i < zeilen.size() ? zeilen[i] : "") + "\" against \"" +
                           Gekuerzt(i < w.size() ? w[i] : "") + "\"");
        }
    }

    // 15: the present steel of a row of the minimum reinforcement (vorhAs, of the tension zone)
    // is at most the reinforcement table's positions together, 0 on a member without any.
    {
        double summe = 0;
        bool tabelle = false;
        for (size_t i = 0; i < zeilen.size(); ++i) {
            if (zeilen[i] == "Betonstahlbewehrung") tabelle = true;
            else if (tabelle && !zeilen[i].empty() && zeilen[i][0] != ' ' && !Hat(zeilen[i], "Pos.")) tabelle = false;
            const std::vector<std::string> w = Woerter(zeilen[i]);
            double v = 0;
            if (tabelle && w.size() >= 6 && w[w.size() - 2] == u8"≥" && Als_Zahl(w[w.size() - 3], &v)) summe += v;
        }
        bool kopf = false;
        for (const std::string& z : zeilen) {
            const std::vector<std::string> w = Woerter(z);
            if (!w.empty() && w[0] == "Ort" && w.back() == "vorhAs") {
                kopf = true;
                continue;
            }
            // the rows end "erfAs <= vorhAs"; the verdict's line ends the table
            if (kopf && Hat(z, "Nachweis")) kopf = false;
            double v = 0;
            if (!kopf || Hat(z, u8"⇒") || w.size() < 10 || (w[w.size() - 2] != u8"≤" && w[w.size() - 2] != ">") ||
                !Als_Zahl(w.back(), &v))
                continue;
            if (v > summe + 0.01 + 1e-3 * summe || (m.ohneBewehrung && v != 0.0))
                fehler(15, "present steel " + Zahl(v, 2) + " cm2 of the row \"" + Gekuerzt(z) +
                               "\" against the reinforcement table's " + Zahl(summe, 2) + " cm2" +
                               (m.ohneBewehrung ? " (built without reinforcement)" : ""));
        }
    }

    // 2: every printed number finite, no start value.
    for (const std::string& z : zeilen)
        for (const std::string& w0 : Woerter(z)) {
            std::string w = w0;
            for (char& c : w) c = (char)std::tolower((unsigned char)c);
            const size_t s = w.find_first_not_of("+-(|");
            std::string kern = s == std::string::npos ? "" : w.substr(s);
            while (!kern.empty() && std::strchr(":,;)|", kern.back())) kern.pop_back();
            double v;
            if (kern == "nan" || kern.rfind("nan(", 0) == 0 || kern == "inf" ||
                kern == "infinity" || Hat(kern, "#inf") || Hat(kern, "#ind")) {
                fehler(2, "not a finite number: " + Gekuerzt(z));
                goto zwei_fertig;
            }
            if (Zusammengelaufen(w0)) {
                fehler(2, "numbers run together: " + Gekuerzt(z));
                goto zwei_fertig;
            }
            if (Als_Zahl(w0, &v) && std::fabs(v) >= 1e15) {
                fehler(2, "start value: " + Gekuerzt(z));
                goto zwei_fertig;
            }
        }
zwei_fertig:

    // 3 and 4: the outline, the tendons and the section values.
    SweepQuerschnitt q;
    const bool q_ok = Sweep_Querschnitt(m, &q);
    const bool ring = q.form == QUERSCHNITT_KREISRING;
    std::vector<double> py, pz;  // the outline the listing prints (box girder), else the fields'
    for (size_t i = 0; i < zeilen.size(); ++i)
        if (zeilen[i] == "Eckpunktkoordinaten") {
            for (size_t j = i + 3; j < zeilen.size(); ++j) {
                const std::vector<double> v = Zahlen(zeilen[j]);
                const std::vector<std::string> w = Woerter(zeilen[j]);
                if (v.size() != 3 || w.size() != 3) break;
                py.push_back(v[1]);
                pz.push_back(v[2]);
            }
            break;
        }
    const bool gedruckt = !py.empty();
    if (!gedruckt && q_ok) py = q.y, pz = q.z;
    // A proof made: a verdict line "erfüllt" that is no "nicht geführt" (empty: none made).
    auto gemacht = [&](int* nummer) -> std::string {
        for (const Block& bl : bloecke)
            for (const std::string& z : bl.zeilen)
                if (Hat(z, u8"erfüllt") && !Hat(z, u8"nicht geführt") && !Hat(z, u8"Nicht geführt")) {
                    *nummer = bl.nummer;
                    return z;
                }
        return "";
    };
    // An outline that is not the member satisfies the invariant when the data check names it
    // and no proof is made.
    std::vector<std::string> umriss_fehler;
    double hoehe = 0;
    if (!ring && py.size() >= 3) {
        double zmin = 1e300, zmax = -1e300;
        for (double z : pz) zmin = std::min(zmin, z), zmax = std::max(zmax, z);
        hoehe = zmax - zmin;
        if (zmin < -0.05)
            umriss_fehler.push_back("outline above its top edge: z = " + Zahl(zmin) + " cm");
        if (gedruckt && q_ok && !q.z.empty()) {
            double qmax = -1e300;
            for (double z : q.z) qmax = std::max(qmax, z);
            if (std::fabs(qmax - zmax) > 0.15)
                umriss_fehler.push_back("outline height " + Zahl(zmax) + " cm, the fields give " + Zahl(qmax) + " cm");
        }
        const size_t n = py.size();
        for (size_t i = 0; i < n && b.size() < 50; ++i)
            for (size_t j = i + 2; j < n; ++j) {
                if (i == 0 && j == n - 1) continue;
                if (Kreuzen(py[i], pz[i], py[(i + 1) % n], pz[(i + 1) % n], py[j], pz[j],
                            py[(j + 1) % n], pz[(j + 1) % n])) {
                    umriss_fehler.push_back("outline not simple: edges " + std::to_string(i + 1) + " and " +
                                  std::to_string(j + 1) + " cross");
                    i = n;
                    break;
                }
            }
    }
    if (!umriss_fehler.empty()) {
        int nummer = 0;
        const std::string z = gemacht(&nummer);
        if (!Hat(lauf.listing, "Umriss des Querschnitts"))
            for (const std::string& f : umriss_fehler) fehler(3, f + ", not named");
        else if (!z.empty())
            fehler(3, umriss_fehler[0] + ", named, yet proof " + std::to_string(nummer) + " made: " + Gekuerzt(z));
    }
    // Tendon rows: "Lage k  count y z h ..." (the ring: count, h).
    struct Zeile {
        std::string name;
        std::vector<double> v;
    };
    std::vector<Zeile> lagen;
    for (size_t i = 0; i < zeilen.size(); ++i)
        if (zeilen[i] == "Spanngliedlagen") {
            for (size_t j = i + 3; j < zeilen.size() && zeilen[j].rfind("Lage ", 0) == 0; ++j) {
                std::vector<double> v = Zahlen(zeilen[j].substr(std::min<size_t>(zeilen[j].size(), 20)));
                lagen.push_back({zeilen[j].substr(0, 12), v});
            }
            break;
        }
    const bool aussen_genannt = Hat(lauf.listing, u8"außerhalb");
    bool aussen = false;
    for (const Zeile& l : lagen) {
        if (l.v.size() < (ring ? 2u : 4u) || l.v[0] <= 0) continue;
        if (ring) {  // "Lage k  count  h  exz ..."
            const double h = l.v[1], t = q.di > 0 ? (q.d - q.di) / 2 : q.d / 2;
            if (q_ok && !(h > 0 && h < t)) aussen = true;
        } else if (py.size() >= 3) {
            const double y = l.v[1], z = l.v[2], h = l.v[3];
            if (!Innen(py, pz, y, z)) aussen = true;
            else if (hoehe > 0 && std::fabs(h - (hoehe - z)) > 0.15)
                fehler(3, l.name + ": h = " + Zahl(h) + " cm, but z = " + Zahl(z) +
                              " cm in a section " + Zahl(hoehe) + " cm high (h = " +
                              Zahl(hoehe - z) + ")");
        }
    }
    if (aussen && !aussen_genannt) fehler(3, "a tendon layer outside the concrete, not named");
    if (aussen) {
        int nummer = 0;
        const std::string z = gemacht(&nummer);
        if (!z.empty())
            fehler(3, "a tendon layer outside the concrete, yet proof " + std::to_string(nummer) + " made: " +
                          Gekuerzt(z));
    }

    {
        std::vector<double> brutto, netto;
        std::vector<std::vector<double>> ideell;
        for (const std::string& z : zeilen) {
            const std::vector<std::string> w = Woerter(z);
            if (w.size() < 6) continue;
            std::vector<double> v = Zahlen(z);
            bool lesbar = true;
            for (const std::string& x : w) lesbar = lesbar && !Zusammengelaufen(x);
            if (!lesbar) continue;
            const bool zeile = w[0] == "Brutto" || w[0] == "Netto" || w[0].rfind("Ideell", 0) == 0;
            if (w[0] == "Brutto" && brutto.empty()) brutto = v;
            if (w[0] == "Netto" && netto.empty()) netto = v;
            if (w[0].rfind("Ideell", 0) == 0 && ideell.size() < 3) ideell.push_back(v);
            // ys Iy zs Iz A alpha, beside them the effective section's: no second moment of
            // area at or below 0.
            for (size_t k : {1, 3, 7, 9})
                if (zeile && k < v.size() && v.size() >= 5 && v[k] <= 0) {
                    fehler(4, "a second moment of area at or below 0 printed: " + Gekuerzt(z));
                    break;
                }
        }
        if (brutto.size() >= 5 && q_ok) {
            Flaeche f;
            if (ring) {
                f.a = M_PI / 4 * (q.d * q.d - q.di * q.di);
                f.ys = f.zs = q.d / 2;
                f.iy = f.iz = M_PI / 64 * (std::pow(q.d, 4) - std::pow(q.di, 4));
            } else if (py.size() >= 3) {
                f = Integral(py, pz);
            }
            if (f.a > 0) {
                const double a = brutto[4], iy = brutto[1] * 1e4, zs = brutto[2], ys = brutto[0];
                if (std::fabs(a - f.a) > std::max(1.0, 2e-3 * f.a) ||
                    std::fabs(zs - f.zs) > 0.15 || std::fabs(iy - f.iy) > 3e-3 * std::fabs(f.iy) + 1e4 ||
                    std::fabs(ys - f.ys) > 0.15)
                    fehler(4, "gross A = " + Zahl(a, 0) + " cm2, zs = " + Zahl(zs) + ", ys = " +
                                  Zahl(ys) + " cm, Iy = " + Zahl(brutto[1], 2) +
                                  " dm4; the outline's integral: " + Zahl(f.a, 0) + ", " +
                                  Zahl(f.zs) + ", " + Zahl(f.ys) + ", " + Zahl(f.iy / 1e4, 2));
            }
            if (ring) {
                for (const std::vector<double>& v : ideell)
                    if (v.size() >= 5 && (std::fabs(v[0] - q.d / 2) > 0.15 ||
                                          std::fabs(v[2] - q.d / 2) > 0.15))
                        fehler(4, "ring: ideal centroid (" + Zahl(v[0]) + ", " + Zahl(v[2]) +
                                      ") cm, not its centre (" + Zahl(q.d / 2) + ", " +
                                      Zahl(q.d / 2) + ") with the steel on its circles");
                if (netto.size() >= 5 && (std::fabs(netto[0] - q.d / 2) > 0.15 ||
                                          std::fabs(netto[2] - q.d / 2) > 0.15))
                    fehler(4, "ring: net centroid (" + Zahl(netto[0]) + ", " + Zahl(netto[2]) +
                                  ") cm, not its centre");
            }
        }
        // Net = gross minus the ducts: the duct areas of "Hüllrohre" (one row a layer, or one
        // for all; a round duct's row: name, form, diameter, "-", A, ...) times the layers'
        // counts.
        std::vector<double> rohre;
        for (size_t i = 0; i < zeilen.size(); ++i)
            if (zeilen[i].rfind(u8"Hüllrohre", 0) == 0) {
                for (size_t j = i + 3; j < zeilen.size(); ++j) {
                    const std::vector<std::string> w = Woerter(zeilen[j]);
                    size_t k = 0;
                    while (k < w.size() && w[k] != "-") ++k;
                    double v;
                    if (k + 1 >= w.size() || !Als_Zahl(w[k + 1], &v)) break;
                    rohre.push_back(v);
                }
                break;
            }
        if (brutto.size() >= 5 && netto.size() >= 5 && !rohre.empty() &&
            (rohre.size() == 1 || rohre.size() == lagen.size())) {
            double abzug = 0;
            for (size_t k = 0; k < lagen.size(); ++k)
                if (!lagen[k].v.empty()) abzug += lagen[k].v[0] * rohre[rohre.size() == 1 ? 0 : k];
            if (std::fabs(brutto[4] - abzug - netto[4]) > 1.0 + 1e-3 * brutto[4])
                fehler(4, "net A = " + Zahl(netto[4], 0) + " cm2, gross " + Zahl(brutto[4], 0) +
                              " less the ducts " + Zahl(abzug, 1) + " gives " +
                              Zahl(brutto[4] - abzug, 0));
        }
    }

    // 5: the load cases of the prestress carry -P and -P e about the centroid of the section
    // their kind takes ("Querschnittswerte für Spannungsberechnungen nach Zustand I"), beside the
    // statically indeterminate part P` of the same load case, and their corner stresses follow:
    // sigma = N/A + M_eta (z - zs)/I_y + M_zeta (y - ys)/I_z.
    Pruefen_Vorspannung(zeilen, q_ok ? &q : nullptr, py, pz, fehler);

    // 8: under an extremization whose printed corner stresses of state I are all compressions
    // no crack opens: no crack width, no steel stress of the cracked state.
    Pruefen_Ueberdrueckt(bloecke, fehler);

    // 6: every printed relation holds; a row that exceeded the capacity fails its proof's
    // verdict; U is at least every printed ratio and above 1 exactly when a verdict fails.
    double u = -1;
    bool u_offen = false;
    for (size_t i = zusammenfassung < 0 ? zeilen.size() : (size_t)zusammenfassung; i < zeilen.size(); ++i) {
        const std::string& z = zeilen[i];
        if (Hat(z, "Ausnutzung nicht ermittelbar")) u_offen = true;
        const size_t at = z.find("max. Ausnutzung:");
        if (at == std::string::npos) continue;
        const size_t e = z.find("U = ", at);
        double v;
        if (e != std::string::npos && Als_Zahl(Woerter(z.substr(e + 4))[0], &v)) u = std::max(u, v);
    }
    double verhaeltnis_max = -1;
    std::string verhaeltnis_zeile;
    bool versagt = false;
    for (const Block& bl : bloecke) {
        bool nicht_erfuellt = false, traglast = false;
        for (const std::string& z : bl.zeilen) {
            // the x/d check's own words for its failure
            nicht_erfuellt = nicht_erfuellt || Hat(z, u8"nicht erfüllt") || Hat(z, "nicht eingehalten");
            traglast = traglast || Hat(z, u8"Traglast überschritten");
            const std::vector<std::string> w = Woerter(z);
            for (size_t k = 0; k < w.size(); ++k) {
                const std::string& op = w[k];
                if (op != u8"≤" && op != u8"≥" && op != "<" && op != ">") continue;
                double a = 0, c = 0;
                int sa = 0, sc = 0;
                bool links = false, rechts = false;
                for (size_t j = k; j-- > 0 && k - j <= 3;) {
                    if (w[j] == "=" || w[j] == u8"⇒") break;
                    if (Als_Zahl(w[j], &a, &sa)) {
                        links = true;
                        break;
                    }
                    if (std::isdigit((unsigned char)w[j][0])) break;
                }
                for (size_t j = k + 1; j < w.size() && j - k <= 6; ++j) {
                    if (w[j] == u8"⇒" || w[j] == u8"≤" || w[j] == u8"≥" || w[j] == "<" || w[j] == ">") break;
                    if (Als_Zahl(w[j], &c, &sc)) {
                        rechts = true;
                        break;
                    }
                    if (std::isdigit((unsigned char)w[j][0])) break;  // "0,9", "1/3": no number of ours
                }
                if (!links || !rechts) continue;
                const double tol = 0.5 * std::pow(10.0, -sa) + 0.5 * std::pow(10.0, -sc) + 1e-9 * (std::fabs(a) + std::fabs(c));
                const bool haelt = op == u8"≤" || op == "<" ? a <= c + tol : a + tol >= c;
                if (!haelt) fehler(6, "proof " + std::to_string(bl.nummer) + ": the printed relation does not hold: " + Gekuerzt(z));
                // A ratio printed to fewer decimals than U counts by its lower bound.
                const double unten = a - 0.5 * std::pow(10.0, -sa);
                if ((op == u8"≤" || op == "<") && c == 1.0 && unten > verhaeltnis_max) {
                    verhaeltnis_max = unten;
                    verhaeltnis_zeile = z;
                }
            }
            const size_t e = z.find("U = ");
            double v;
            int sv = 0;
            if (e != std::string::npos && Als_Zahl(Woerter(z.substr(e + 4))[0], &v, &sv) &&
                v - 0.5 * std::pow(10.0, -sv) > verhaeltnis_max) {
                verhaeltnis_max = v - 0.5 * std::pow(10.0, -sv);
                verhaeltnis_zeile = z;
            }
        }
        if (traglast && !nicht_erfuellt)
            fehler(6, "proof " + std::to_string(bl.nummer) + u8": a row \"Traglast überschritten\", yet no verdict \"nicht erfüllt\"");
        versagt = versagt || nicht_erfuellt;
    }
    Pruefen_Schub_Zeilen(bloecke, fehler);
    if (u >= 0 && !u_offen) {
        if (verhaeltnis_max > u + 0.0005 + 1e-9)
            fehler(6, "U = " + Zahl(u, 3) + " below a printed ratio: " + Gekuerzt(verhaeltnis_zeile));
        if ((u > 1.0005) != versagt)
            fehler(6, "U = " + Zahl(u, 3) + (versagt ? u8", but a verdict says \"nicht erfüllt\"" : u8", but no verdict says \"nicht erfüllt\""));
    }

    // 12: the grade chosen is the listed one, with its f_ck (beta_WN) as the first value.
    if (m.beton >= 0)
        for (const SweepBeton& c : Sweep_Betone(m.familie))
            if (c.platz == m.beton) {
                bool gelistet = false;
                for (const std::string& z : zeilen) {
                    const std::vector<std::string> w = Woerter(z);
                    double v;
                    if (w.size() >= 3 && w[0] == c.name && Als_Zahl(w[1], &v) && std::fabs(v - c.f_ck) < 0.05) gelistet = true;
                }
                if (!gelistet) fehler(12, std::string("the grade ") + c.name + " with f_ck " + Zahl(c.f_ck, 1) + " is not listed");
            }

    // 11: the load scheme fits the bridge type; each proof holds every non-zero load case of a
    // kind its combinations take; a load case no proof takes only because no chosen proof does.
    for (const std::string& z : Zeilen(lauf.err)) {  // the input check's lines, unbroken
        const bool schema = Hat(z, "Die Lastordner haben das Lastschema");
        const bool fehlt = Hat(z, "in jeder Kombinationszeile von Nachweis");
        const bool keine = Hat(z, "von keiner Kombination erfasst") && !Hat(z, u8"kein gewählter Nachweis nimmt");
        if (schema || fehlt || keine) fehler(11, Gekuerzt(z));
    }
    return b;
}

// ---- Pairs: capacity monotone in the web's depth ------------------------------------------------

SweepMitglied Sweep_Tiefer(const SweepMitglied& m)
{
    SweepMitglied t = m;
    SweepQuerschnitt q;
    if (!Sweep_Querschnitt(m, &q)) return t;
    auto wert = [&](int id) {
        for (const auto& f : q.felder)
            if (f.first == id) return f.second;
        return 0.0;
    };
    std::vector<std::pair<int, double>> dazu;
    switch (q.form) {
    case QUERSCHNITT_RECHTECK: dazu = {{374, wert(374) + 30}}; break;
    case QUERSCHNITT_PLATTENBALKEN:
    case QUERSCHNITT_DOPPELT: dazu = {{384, wert(384) + 30}}; break;
    case QUERSCHNITT_KREISRING: dazu = {{370, wert(370) + 30}}; break;
    default: dazu = {{548, wert(548) + 30}, {552, wert(552) + 30}, {556, wert(556) + 30}}; break;
    }
    for (const auto& d : dazu) {
        bool ersetzt = false;
        for (auto& f : t.felder)
            if (f.first == d.first) f.second = d.second, ersetzt = true;
        if (!ersetzt) t.felder.push_back(d);
    }
    t.name = m.name + "_tiefer";
    return t;
}

namespace {

// The bending utilisation of the listing (+inf when not determinable, -1 without bending
// proof), and the smallest V_Rd,max and T_Rd,max its verdicts print (-1 without).
struct Kapazitaet {
    double biegung = -1, vrd = -1, trd = -1;
    std::string zeile_b, zeile_v, zeile_t;
};

Kapazitaet Kapazitaet_Of(const std::string& listing)
{
    Kapazitaet k;
    for (const std::string& z : Zeilen(listing)) {
        const std::vector<std::string> w = Woerter(z);
        for (size_t i = 0; i + 2 < w.size(); ++i) {
            double v;
            if (w[i] == "maxMEd/MEds" && w[i + 1] == "=" && Als_Zahl(w[i + 2], &v) && v > k.biegung)
                k.biegung = v, k.zeile_b = z;
            if (w[i] == "Vrd,max" && w[i + 1] == "=" && Als_Zahl(w[i + 2], &v) && (k.vrd < 0 || v < k.vrd))
                k.vrd = v, k.zeile_v = z;
            if (w[i] == "Trd,max" && w[i + 1] == "=" && Als_Zahl(w[i + 2], &v) && (k.trd < 0 || v < k.trd))
                k.trd = v, k.zeile_t = z;
        }
        if (Hat(z, "maxMEd/MEds nicht ermittelbar")) k.biegung = HUGE_VAL, k.zeile_b = z;
    }
    return k;
}

}  // namespace

std::vector<SweepBefund> Sweep_Paar_Pruefen(const SweepLauf& flach, const SweepLauf& tief)
{
    std::vector<SweepBefund> b;
    if (flach.listing.empty() || tief.listing.empty()) return b;  // invariant 1 names it
    const Kapazitaet a = Kapazitaet_Of(flach.listing), c = Kapazitaet_Of(tief.listing);
    if (a.biegung >= 0 && c.biegung > a.biegung + 0.01)
        b.push_back({7, "deeper web, larger bending utilisation: \"" + Gekuerzt(c.zeile_b) +
                            "\" against \"" + Gekuerzt(a.zeile_b) + "\""});
    if (a.vrd > 0 && c.vrd >= 0 && c.vrd < a.vrd * (1 - 1e-3))
        b.push_back({7, "deeper web, smaller V_Rd,max: \"" + Gekuerzt(c.zeile_v) + "\" against \"" +
                            Gekuerzt(a.zeile_v) + "\""});
    if (a.trd > 0 && c.trd >= 0 && c.trd < a.trd * (1 - 1e-3))
        b.push_back({7, "deeper web, smaller T_Rd,max: \"" + Gekuerzt(c.zeile_t) + "\" against \"" +
                            Gekuerzt(a.zeile_t) + "\""});
    return b;
}

namespace {

// A member of several runs (pairs, series): the type's section of the family with two tendon
// rows and its codes, the forces at the family's level, named by its kind.
SweepMitglied Mehrlauf_Mitglied(int familie, int typ, uint32_t saat, std::vector<int> codes, const char* art)
{
    SweepMitglied m;
    m.familie = familie;
    m.typ = typ;
    m.saat = saat;
    m.codes = std::move(codes);
    Sweep_Vervollstaendigen(&m, 2);
    m.stufe = 1.0;
    char name[64];
    std::snprintf(name, sizeof name, "%s_%d_%s", kBeispiel[familie], typ, art);
    m.name = name;
    return m;
}

}  // namespace

std::vector<SweepMitglied> Sweep_Paare(bool alle)
{
    std::vector<SweepMitglied> p;
    static const std::vector<int> kBiegungSchub[SWEEP_FAMILIEN] = {{301}, {331, 336}, {531, 536}};
    for (int typ = 31; typ <= 35; ++typ)
        for (int f = 0; f < SWEEP_FAMILIEN; ++f) {
            if (!alle && (typ - 31) % SWEEP_FAMILIEN != (f + 1) % SWEEP_FAMILIEN) continue;
            p.push_back(Mehrlauf_Mitglied(f, typ, (uint32_t)(7000 + 10 * typ + f), kBiegungSchub[f], "paar"));
        }
    return p;
}

// ---- Series: the traffic load rising ------------------------------------------------------------

const std::vector<double>& Sweep_Reihe_Faktoren(void)
{
    // Each combination takes a variable load where it is unfavourable, so that its extremes
    // move apart as the traffic grows: no utilisation falls.
    static const std::vector<double> f = {0.5, 1.0, 2.0, 4.0};
    return f;
}

std::vector<SweepMitglied> Sweep_Reihe(const SweepMitglied& m)
{
    std::vector<SweepMitglied> r;
    for (double f : Sweep_Reihe_Faktoren()) {
        SweepMitglied x = m;
        x.verkehr = f;
        x.name = m.name + "_verkehr" + Zahl(f, 1);
        r.push_back(x);
    }
    return r;
}

namespace {

// U of the summary between its bounds (-1 without: "U = x" both x; "U > 1", the ultimate load
// exceeded, from 1 up; not determinable, unbounded), and each verdict of the blocks: its block,
// its text without numbers (the same verdict along the series) and its occurrence, whether it
// holds.
struct Urteile {
    double unten = -1, oben = -1;
    std::map<std::string, bool> urteil;
    std::map<std::string, std::string> zeile;
};

Urteile Urteile_Of(const std::string& listing)
{
    Urteile r;
    const std::vector<std::string> zeilen = Zeilen(listing);
    int zusammenfassung = -1;
    const std::vector<Block> bloecke = Bloecke_Of(zeilen, &zusammenfassung);
    for (size_t i = zusammenfassung < 0 ? zeilen.size() : (size_t)zusammenfassung; i < zeilen.size(); ++i) {
        const std::string& z = zeilen[i];
        if (Hat(z, "Ausnutzung nicht ermittelbar")) r.unten = std::max(r.unten, 0.0), r.oben = HUGE_VAL;
        const size_t at = z.find("max. Ausnutzung:");
        if (at == std::string::npos) continue;
        if (z.find("U > 1", at) != std::string::npos) r.unten = std::max(r.unten, 1.0), r.oben = HUGE_VAL;
        const size_t e = z.find("U = ", at);
        double v;
        if (e != std::string::npos && Als_Zahl(Woerter(z.substr(e + 4))[0], &v))
            r.unten = std::max(r.unten, v), r.oben = std::max(r.oben, v);
    }
    for (const Block& bl : bloecke) {
        bool nicht_gefuehrt = false;
        for (const std::string& z : bl.zeilen)
            nicht_gefuehrt = nicht_gefuehrt || Hat(z, u8"nicht geführt") || Hat(z, u8"Nicht geführt");
        if (nicht_gefuehrt) continue;
        std::map<std::string, int> anzahl;
        for (const std::string& z : bl.zeilen) {
            if (!Hat(z, u8"erfüllt")) continue;
            const bool nicht = Hat(z, u8"nicht erfüllt");
            std::string text;
            for (std::string w : Woerter(z)) {
                double v;
                while (!w.empty() && w.back() == '!') w.pop_back();
                if (w.empty() || Als_Zahl(w, &v) || w == "nicht" || w == u8"≤" || w == ">" || w == "<" || w == u8"≥")
                    continue;
                text += w + " ";
            }
            const std::string schluessel = std::to_string(bl.nummer) + ": " + text + "#" + std::to_string(anzahl[text]++);
            r.urteil[schluessel] = !nicht;
            r.zeile[schluessel] = z;
        }
    }
    return r;
}

}  // namespace

std::vector<SweepBefund> Sweep_Reihe_Pruefen(const std::vector<SweepMitglied>& reihe,
                                             const std::vector<SweepLauf>& laeufe)
{
    std::vector<SweepBefund> b;
    std::vector<Urteile> u;
    for (const SweepLauf& l : laeufe) u.push_back(Urteile_Of(l.listing));
    for (size_t i = 1; i < u.size() && i < reihe.size(); ++i) {
        const std::string von = "traffic x " + Zahl(reihe[i - 1].verkehr, 1), nach = " to x " + Zahl(reihe[i].verkehr, 1);
        auto text = [](const Urteile& x) {
            return x.oben > 1e300 ? (x.unten >= 1 ? std::string("U > 1") : std::string("U not determinable"))
                                  : "U = " + Zahl(x.unten, 3);
        };
        if (u[i - 1].unten >= 0 && u[i].oben >= 0 && u[i].oben < u[i - 1].unten - 0.0005)
            b.push_back({10, von + nach + ": U falls from " + text(u[i - 1]) + " to " + text(u[i])});
        for (const auto& v : u[i - 1].urteil) {
            const auto w = u[i].urteil.find(v.first);
            if (w == u[i].urteil.end() || v.second || !w->second) continue;
            b.push_back({10, von + nach + ": proof " + v.first.substr(0, v.first.find(':')) +
                                 u8" turns from \"nicht erfüllt\" back: \"" + Gekuerzt(u[i - 1].zeile.at(v.first)) +
                                 "\" to \"" + Gekuerzt(u[i].zeile.at(w->first)) + "\""});
        }
    }
    return b;
}

std::vector<SweepMitglied> Sweep_Reihen(bool alle)
{
    std::vector<SweepMitglied> r;
    for (int typ = 31; typ <= 35; ++typ)
        for (int f = 0; f < SWEEP_FAMILIEN; ++f) {
            if (!alle && (typ - 31) % SWEEP_FAMILIEN != (f + 2) % SWEEP_FAMILIEN) continue;
            std::vector<int> codes;
            for (const SweepCode& c : Sweep_Codes(f)) codes.push_back(c.code);
            r.push_back(Mehrlauf_Mitglied(f, typ, (uint32_t)(8000 + 10 * typ + f), codes, "reihe"));
        }
    return r;
}
