// The member sweep as a test: a fixed sample of generated members, each calculated and shown by
// btn035 as a session does it and checked; the known faults in one table of expected failures,
// each with the member that shows it, so that a mended fault's entry is reported as stale.
//   shell_sweep_tests                      the sample (CTest, in shards); with JUV_SWEEP_ZAEHLUNG
//                                          set to a folder each member leaves there a line of
//                                          the proofs it made
//   shell_sweep_tests --zaehlung DIR       how many members of those lines make every proof
//                                          (CTest after the shards: fails below 95 %)
//   shell_sweep_tests --wide [SEEDS] [-jN] [NAME...]
//                                          every combination with SEEDS seeds (default 3) in N
//                                          processes (default 2), or the members and pairs of
//                                          those names (+PART: the names holding PART, as
//                                          +_o the proof options'): a table of members, proofs,
//                                          members making every and no proof, failures by
//                                          invariant
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "shell/sweep/tests/member_sweep.h"
#include "juv_test_paths.h"
#include "platform/msvcrt/msvcrt.h"

namespace {

const int kSekunden = 300;  // a member's time before it counts as hanging

[[maybe_unused]] bool Text(const SweepBefund& b, const char* t) { return b.text.find(t) != std::string::npos; }

// ---- Expected failures: faults known and being mended elsewhere ---------------------------------
// Each entry: the fault's letter, the invariant, the findings it explains, why, and the member
// that shows it (the entry is stale when that member passes the invariant).
struct Erwartet {
    char fehler;
    int invariante;
    bool (*trifft)(const SweepMitglied&, const SweepBefund&);
    const char* grund;
    SweepMitglied (*zeuge)(void);
};

// A generated member, as the wide mode builds it.
[[maybe_unused]] SweepMitglied Erzeugt(int familie, int typ, int variante, uint32_t saat, int lagen, const char* name)
{
    SweepMitglied m;
    m.familie = familie;
    m.typ = typ;
    m.variante = variante;
    m.saat = saat;
    for (const SweepCode& c : Sweep_Codes(familie)) m.codes.push_back(c.code);
    m.name = name;
    Sweep_Vervollstaendigen(&m, lagen);
    return m;
}

// A member of the CI sample by its name.
[[maybe_unused]] SweepMitglied Aus_Stichprobe(const char* name)
{
    for (const SweepMitglied& p : Sweep_Stichprobe())
        if (p.name == name) return p;
    return SweepMitglied{};
}

[[maybe_unused]] bool Kasten(const SweepMitglied& m) { return m.typ == 35; }

// A member of the wide mode by its name.
[[maybe_unused]] SweepMitglied Aus_Breit(const char* name, int saaten)
{
    for (const SweepMitglied& p : Sweep_Breit(saaten))
        if (p.name == name) return p;
    return SweepMitglied{};
}

// Faults known and not yet mended, each with the member that shows it.
const std::vector<Erwartet> kErwartet = {
    // The ring's side corners (sigma2, sigma4) lie on its centroid's axis: every load case's
    // stress there is 0 within rounding, printed "-0.00" in the session that entered the member
    // and "0.00" in one that opened its saved input, and the extremization "min/max sigma2"
    // then takes another combination.
    {'e', 14, [](const SweepMitglied& m, const SweepBefund&) { return m.typ == 34 && m.option >= 0; },
     "ring: the stress at the side corners 0 within rounding, its sign and the sigma2 extremization differ "
     "between the session and its saved input opened again",
     [] { return Aus_Breit("BR14_34_v0_l1_s70137_opt571k3", 3); }},
};

const Erwartet* Erklaerung(const SweepMitglied& m, const SweepBefund& b)
{
    for (const Erwartet& e : kErwartet)
        if (e.invariante == b.invariante && e.trifft(m, b)) return &e;
    return nullptr;
}

std::string Programm(void) { return BTN035_PATH; }

// The findings of a series for invariant 10 and of each of its members.
std::vector<SweepBefund> Reihe_Befunde(const SweepMitglied& m)
{
    const std::vector<SweepMitglied> reihe = Sweep_Reihe(m);
    std::vector<SweepLauf> laeufe;
    std::vector<SweepBefund> b;
    for (const SweepMitglied& x : reihe) {
        laeufe.push_back(Sweep_Run(x, Programm(), kSekunden));
        for (const SweepBefund& f : Sweep_Pruefen(x, laeufe.back())) b.push_back({f.invariante, x.name + ": " + f.text});
    }
    for (const SweepBefund& f : Sweep_Reihe_Pruefen(reihe, laeufe)) b.push_back(f);
    return b;
}

// The findings of a member, or of the pair it begins for invariant 7.
std::vector<SweepBefund> Befunde(const SweepMitglied& m, bool paar, SweepLauf* lauf)
{
    *lauf = Sweep_Run(m, Programm(), kSekunden);
    if (!paar) return Sweep_Pruefen(m, *lauf);
    const SweepLauf tief = Sweep_Run(Sweep_Tiefer(m), Programm(), kSekunden);
    std::vector<SweepBefund> b = Sweep_Paar_Pruefen(*lauf, tief);
    for (const SweepBefund& x : Sweep_Pruefen(m, *lauf))
        if (x.invariante == 1) b.push_back(x);
    for (const SweepBefund& x : Sweep_Pruefen(Sweep_Tiefer(m), tief))
        if (x.invariante == 1) b.push_back({1, "deeper: " + x.text});
    return b;
}

// ---- The sample ---------------------------------------------------------------------------------

const std::vector<SweepMitglied>& Stichprobe(void)
{
    static const std::vector<SweepMitglied> s = Sweep_Stichprobe();
    return s;
}

class MemberSweep : public ::testing::TestWithParam<int> {};

TEST_P(MemberSweep, ComputesOrSaysWhy)
{
    const SweepMitglied& m = Stichprobe()[(size_t)GetParam()];
    ASSERT_FALSE(Sweep_Ereignisse(m).empty()) << m.name;
    const SweepLauf lauf = Sweep_Run(m, Programm(), kSekunden);
    std::string unerklaert, erklaert;
    for (const SweepBefund& b : Sweep_Pruefen(m, lauf)) {
        const Erwartet* e = Erklaerung(m, b);
        std::string z = "  invariant " + std::to_string(b.invariante) + ": " + b.text + "\n";
        if (e) erklaert += "  (" + std::string(1, e->fehler) + ") " + z;
        else unerklaert += z;
    }
    if (!erklaert.empty()) std::printf("%s: expected failures\n%s", m.name.c_str(), erklaert.c_str());
    EXPECT_TRUE(unerklaert.empty()) << unerklaert << Sweep_Beschreibung(m)
                                    << "---- standard error\n" << lauf.err.substr(0, 4000);
    // The member's line for the count of members making every proof.
    if (const char* ordner = std::getenv("JUV_SWEEP_ZAEHLUNG"); ordner && *ordner) {
        const SweepBeweise bw = Sweep_Beweise(m, lauf);
        std::error_code ec;
        std::filesystem::create_directories(ordner, ec);
        std::ofstream(std::string(ordner) + "/" + m.name, std::ios::binary)
            << m.name << " " << bw.gemacht << " " << bw.eingegeben << " " << (bw.verweigert ? 1 : 0) << "\n";
    }
}

INSTANTIATE_TEST_SUITE_P(Sample, MemberSweep,
                         ::testing::Range(0, (int)Sweep_Stichprobe().size()),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return Stichprobe()[(size_t)i.param].name;
                         });

// Capacity monotone in the web's depth: one pair per type (a family each, turn about).
const std::vector<SweepMitglied>& Paare(void)
{
    static const std::vector<SweepMitglied> p = Sweep_Paare(false);
    return p;
}

class CapacityPair : public ::testing::TestWithParam<int> {};

// The findings of a member of several runs that the table does not explain (those it explains
// printed).
std::string Unerklaert(const SweepMitglied& m, const std::vector<SweepBefund>& befunde)
{
    std::string unerklaert;
    for (const SweepBefund& b : befunde) {
        const Erwartet* e = Erklaerung(m, b);
        const std::string z = "  invariant " + std::to_string(b.invariante) + ": " + b.text + "\n";
        if (e) std::printf("%s: expected failure (%c)\n%s", m.name.c_str(), e->fehler, z.c_str());
        else unerklaert += z;
    }
    return unerklaert;
}

TEST_P(CapacityPair, DeeperWebNoLessCapacity)
{
    const SweepMitglied& m = Paare()[(size_t)GetParam()];
    SweepLauf lauf;
    const std::string unerklaert = Unerklaert(m, Befunde(m, true, &lauf));
    EXPECT_TRUE(unerklaert.empty()) << unerklaert << Sweep_Beschreibung(m)
                                    << "and the deeper member:\n" << Sweep_Beschreibung(Sweep_Tiefer(m));
}

INSTANTIATE_TEST_SUITE_P(Sample, CapacityPair, ::testing::Range(0, (int)Sweep_Paare(false).size()),
                         [](const ::testing::TestParamInfo<int>& i) { return Paare()[(size_t)i.param].name; });

// The traffic load rising on one member per type (a family each, turn about).
const std::vector<SweepMitglied>& Reihen(void)
{
    static const std::vector<SweepMitglied> r = Sweep_Reihen(false);
    return r;
}

class LoadSeries : public ::testing::TestWithParam<int> {};

TEST_P(LoadSeries, UtilisationRisesWithTheLoad)
{
    const SweepMitglied& m = Reihen()[(size_t)GetParam()];
    const std::string unerklaert = Unerklaert(m, Reihe_Befunde(m));
    EXPECT_TRUE(unerklaert.empty()) << unerklaert << Sweep_Beschreibung(m);
}

INSTANTIATE_TEST_SUITE_P(Sample, LoadSeries, ::testing::Range(0, (int)Sweep_Reihen(false).size()),
                         [](const ::testing::TestParamInfo<int>& i) { return Reihen()[(size_t)i.param].name; });

// Each expected failure still shows on its member; else the entry is stale and goes.
class ExpectedFailure : public ::testing::TestWithParam<int> {};

TEST_P(ExpectedFailure, StillShowsOnItsMember)
{
    const Erwartet& e = kErwartet[GetParam()];
    const SweepMitglied m = e.zeuge();
    SweepLauf lauf;
    bool gezeigt = false;
    std::string befunde;
    for (const SweepBefund& b : Befunde(m, e.invariante == 7, &lauf)) {
        if (!gezeigt && b.invariante == e.invariante && e.trifft(m, b))
            std::printf("(%c) shows: invariant %d: %s\n", e.fehler, b.invariante, b.text.c_str());
        gezeigt = gezeigt || (b.invariante == e.invariante && e.trifft(m, b));
        befunde += "  invariant " + std::to_string(b.invariante) + ": " + b.text + "\n";
    }
    EXPECT_TRUE(gezeigt) << "stale expected failure (" << e.fehler << "), invariant "
                         << e.invariante << ": " << e.grund << "\nits member's findings:\n"
                         << befunde << Sweep_Beschreibung(m) << "---- standard error\n"
                         << lauf.err.substr(0, 2000);
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ExpectedFailure);
INSTANTIATE_TEST_SUITE_P(Table, ExpectedFailure,
                         ::testing::Range(0, (int)kErwartet.size()),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return std::string("fault_") + kErwartet[i.param].fehler;
                         });

// An I-section with its first field at its lower limit 0 cuts its own outline: its proofs are
// refused, and its load cases' corner stresses, prestress cases and combinations too, say they
// are not determined instead of printing 0.00.
TEST(UndeterminedStresses, RefusedSectionSaysSoInTheLoadCaseTable)
{
    const SweepMitglied m = Erzeugt(SWEEP_DIN4227, 33, SWEEP_UNTERGRENZE, 33501, 1, "BR12_33_v1000_l1_s33501");
    const SweepLauf lauf = Sweep_Run(m, Programm(), kSekunden);
    ASSERT_EQ(lauf.code, 0) << lauf.err.substr(0, 2000);
    EXPECT_NE(lauf.listing.find(u8"nicht geführt: Umriss des Querschnitts"), std::string::npos);
    for (const char* zeile : {u8"   4    nicht ermittelbar ", u8"  62    nicht ermittelbar ", u8" min σ1    nicht ermittelbar "})
        EXPECT_NE(lauf.listing.find(zeile), std::string::npos) << zeile;
    EXPECT_EQ(lauf.listing.find("   4     0.00    0.00    0.00    0.00"), std::string::npos);
    for (const SweepBefund& b : Sweep_Pruefen(m, lauf)) ADD_FAILURE() << "invariant " << b.invariante << ": " << b.text;
}

// A Eurocode T-beam that the rare combination cracks, whose crack-width extremization keeps every
// corner stress of state I in compression (at most -0.63 MN/m2): its rows are uncracked, with no
// steel stress of the cracked state and no crack width (before: "+96.0 ... 0.03" in a row).
TEST(CrackWidth, RowsCompressedInStateIAreUncracked)
{
    const SweepMitglied m = Erzeugt(SWEEP_EC2, 32, 0, 232038, 50, "BR14_32_v0_l50_s232038");
    const SweepLauf lauf = Sweep_Run(m, Programm(), kSekunden);
    ASSERT_EQ(lauf.code, 0) << lauf.err.substr(0, 2000);
    EXPECT_NE(lauf.listing.find(u8"Zustand I (ungerissen)"), std::string::npos);
    for (const SweepBefund& b : Sweep_Pruefen(m, lauf)) ADD_FAILURE() << "invariant " << b.invariante << ": " << b.text;
}

// ---- Wide mode ----------------------------------------------------------------------------------

struct Ergebnis {
    int mitglied;
    int beweise;
    int jeder, keiner;              // members making every proof, none (and not built to)
    int verweigert;                 // members making none, built to be refused
    unsigned erwartet, unerwartet;  // bit k - 1: invariant k failed
    char fehler[16];                // letters of the expected entries met
};

int Breit(int saaten, int prozesse, const std::vector<std::string>& nur)
{
    std::vector<SweepMitglied> alle = Sweep_Breit(saaten);
    auto gewaehlt = [&](const SweepMitglied& m) {
        if (nur.empty()) return true;
        for (const std::string& n : nur)
            if (n == m.name || (n.size() > 1 && n[0] == '+' && m.name.find(n.substr(1)) != std::string::npos)) return true;
        return false;
    };
    alle.erase(std::remove_if(alle.begin(), alle.end(), [&](const SweepMitglied& m) { return !gewaehlt(m); }),
               alle.end());
    const int einzeln = (int)alle.size();  // then the pairs of invariant 7, the series of 10
    for (const SweepMitglied& p : Sweep_Paare(true))
        if (gewaehlt(p)) alle.push_back(p);
    const int paare = (int)alle.size();
    for (const SweepMitglied& r : Sweep_Reihen(true))
        if (gewaehlt(r)) alle.push_back(r);
    const int n = (int)alle.size();
    std::printf("member sweep, wide: %d members (%d seeds), %d pairs and %d series of %d, %d processes\n",
                einzeln, saaten, paare - einzeln, n - paare, (int)Sweep_Reihe_Faktoren().size(), prozesse);
    std::fflush(stdout);
    std::vector<int> lesen(prozesse);
    std::vector<pid_t> kinder;
    for (int p = 0; p < prozesse; ++p) {
        int rohr[2];
        if (pipe(rohr) != 0) return 2;
        const pid_t pid = fork();
        if (pid == 0) {
            close(rohr[0]);
            for (int i = p; i < n; i += prozesse) {
                const SweepMitglied& m = alle[(size_t)i];
                SweepLauf lauf;
                Ergebnis r{};
                r.mitglied = i;
                const int laeufe = i >= paare ? (int)Sweep_Reihe_Faktoren().size() : i >= einzeln ? 2 : 1;
                r.beweise = (int)m.codes.size() * laeufe;
                std::string buchstaben;
                std::string bericht;
                const std::vector<SweepBefund> befunde = i >= paare ? Reihe_Befunde(m) : Befunde(m, i >= einzeln, &lauf);
                if (i < einzeln) {
                    const SweepBeweise bw = Sweep_Beweise(m, lauf);
                    r.jeder = bw.gemacht == bw.eingegeben;
                    r.keiner = bw.gemacht == 0 && bw.eingegeben > 0 && !bw.verweigert;
                    r.verweigert = bw.gemacht == 0 && bw.eingegeben > 0 && bw.verweigert;
                }
                for (const SweepBefund& b : befunde) {
                    const Erwartet* e = Erklaerung(m, b);
                    if (e) {
                        r.erwartet |= 1u << (b.invariante - 1);
                        if (buchstaben.find(e->fehler) == std::string::npos) buchstaben += e->fehler;
                    } else {
                        r.unerwartet |= 1u << (b.invariante - 1);
                        bericht += "  invariant " + std::to_string(b.invariante) + ": " + b.text + "\n";
                    }
                }
                std::snprintf(r.fehler, sizeof r.fehler, "%.15s", buchstaben.c_str());
                if (!bericht.empty())
                    std::fprintf(stderr, "FAILED %s (seed %u)\n%s", m.name.c_str(), (unsigned)m.saat,
                                 bericht.c_str());
                if (write(rohr[1], &r, sizeof r) != (ssize_t)sizeof r) _exit(3);
            }
            _exit(0);
        }
        close(rohr[1]);
        lesen[(size_t)p] = rohr[0];
        kinder.push_back(pid);
    }
    std::vector<Ergebnis> ergebnisse;
    for (int p = 0; p < prozesse; ++p) {
        Ergebnis r;
        while (read(lesen[(size_t)p], &r, sizeof r) == (ssize_t)sizeof r) ergebnisse.push_back(r);
        close(lesen[(size_t)p]);
    }
    for (pid_t k : kinder) waitpid(k, nullptr, 0);
    long beweise = 0;
    int unerwartet[SWEEP_INVARIANTEN] = {}, erwartet[SWEEP_INVARIANTEN] = {}, mitFehler = 0;
    int jeder = 0, keiner = 0, verweigert = 0;
    std::string buchstaben;
    for (const Ergebnis& r : ergebnisse) {
        beweise += r.beweise;
        jeder += r.jeder, keiner += r.keiner, verweigert += r.verweigert;
        if (r.unerwartet) ++mitFehler;
        for (int k = 0; k < SWEEP_INVARIANTEN; ++k) {
            if (r.unerwartet & (1u << k)) ++unerwartet[k];
            if (r.erwartet & (1u << k)) ++erwartet[k];
        }
        for (const char* c = r.fehler; *c; ++c)
            if (buchstaben.find(*c) == std::string::npos) buchstaben += *c;
    }
    std::printf("\n%-10s %8s %8s %12s %10s %10s\n", "members", "proofs", "failed", "every proof", "no proof",
                "refused");
    std::printf("%-10d %8ld %8d %12d %10d %10d\n", (int)ergebnisse.size(), beweise, mitFehler, jeder, keiner,
                verweigert);
    std::printf("(every proof, no proof: of the %d single members; refused: no proof, built to be refused)\n\n",
                einzeln);
    std::printf("%-10s %12s %12s\n", "invariant", "unexpected", "expected");
    for (int k = 0; k < SWEEP_INVARIANTEN; ++k)
        std::printf("%-10d %12d %12d\n", k + 1, unerwartet[k], erwartet[k]);
    std::printf("\nexpected failures of the table (members met):\n");
    for (const Erwartet& e : kErwartet) {
        int n_e = 0;
        for (const Ergebnis& r : ergebnisse)
            if (std::strchr(r.fehler, e.fehler)) ++n_e;
        std::printf("  (%c) invariant %d: %5d  %s%s\n", e.fehler, e.invariante, n_e, e.grund,
                    n_e == 0 ? "  [not met in this run]" : "");
    }
    std::printf("\nentries checked on their own members:\n");
    int alt = 0;
    for (const Erwartet& e : kErwartet) {
        const SweepMitglied m = e.zeuge();
        bool gezeigt = false;
        SweepLauf lauf;
        for (const SweepBefund& b : Befunde(m, e.invariante == 7, &lauf))
            gezeigt = gezeigt || (b.invariante == e.invariante && e.trifft(m, b));
        std::printf("  (%c) %s\n", e.fehler, gezeigt ? "still fails" : "STALE: its member passes");
        alt += gezeigt ? 0 : 1;
    }
    return mitFehler || alt ? 1 : 0;
}

// The count of the sample's members making every proof, from the lines the shards left.
int Zaehlung(const char* ordner)
{
    int mitglieder = 0, jeder = 0, verweigert = 0;
    std::string ohne;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(ordner, ec)) {
        std::ifstream in(e.path());
        std::string name;
        int gemacht = 0, eingegeben = 0, v = 0;
        if (!(in >> name >> gemacht >> eingegeben >> v)) continue;
        ++mitglieder;
        if (gemacht == eingegeben) ++jeder;
        else if (gemacht == 0) {
            verweigert += v;
            ohne += "  " + name + (v ? " (built to be refused)" : "") + "\n";
        }
    }
    const int stichprobe = (int)Sweep_Stichprobe().size();
    const double anteil = mitglieder ? 100.0 * jeder / mitglieder : 0.0;
    crt_printf("member sweep: %d of %d members make every proof (%.1f %%), %d of the sample of %d counted; "
               "%d make none, built to be refused\n%s",
               jeder, mitglieder, anteil, mitglieder, stichprobe, verweigert, ohne.c_str());
    return mitglieder > 0 && anteil >= 95.0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 2 && std::strcmp(argv[1], "--zaehlung") == 0) return Zaehlung(argv[2]);
    if (argc > 1 && std::strcmp(argv[1], "--wide") == 0) {
        int saaten = 3, prozesse = 2;
        std::vector<std::string> nur;
        for (int i = 2; i < argc; ++i) {
            if (std::strncmp(argv[i], "-j", 2) == 0) prozesse = std::max(1, std::atoi(argv[i] + 2));
            else if (std::isdigit((unsigned char)argv[i][0])) saaten = std::max(1, std::atoi(argv[i]));
            else nur.push_back(argv[i]);
        }
        return Breit(saaten, prozesse, nur);
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
