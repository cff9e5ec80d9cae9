// What the design drivers' result write-back and detail listings share: the listing's markup byte
// and glyphs, the indent, the proof-flag word of a design section, the plate-like element kinds.
#ifndef BEMESSUNG_TEXTE_H
#define BEMESSUNG_TEXTE_H

#include <cstdint>

#include "record/detailtabellen.h"

#define MK "\xCE"

inline constexpr const char* In = "   ";
inline constexpr const char* kPfeil = "\x88";
inline constexpr const char* kPromille = "\x89";
inline constexpr const char* kDelta = "\xA3";
inline constexpr const char* kWinkel = "\xBA";
inline constexpr const char* kEps = "\xBE";
inline constexpr const char* kGamma = "\xC0";
inline constexpr const char* kY = "\xC1";
inline constexpr const char* kTheta = "\xCA";
inline constexpr const char* kRho = "\xCB";
inline constexpr const char* kSigma = "\xCC";
inline constexpr const char* kZ = "\xD3";
inline constexpr const char* kTau = "\xD6";
inline constexpr const char* kBeta = "\xBB";
inline constexpr const char* kDeltaKlein = "\xBD";  // δ

// The proof-flag word of a design section, and bits ORed into it.
inline uint32_t Flags(const Abschnitt* a) { return static_cast<uint32_t>(a->zustand->bits); }
inline void Oder(Abschnitt* a, uint32_t bits)
{
    a->zustand->bits = static_cast<int32_t>(Flags(a) | bits);
}

// Element kinds designed as plates (plate, shell, kind 6).
inline bool Platten_Art(int kind) { return kind == 2 || kind == 4 || kind == 6; }

#endif
