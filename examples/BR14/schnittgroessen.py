#!/usr/bin/env python3
# Writes schnittgroessen.txt of example BR14: the internal forces N, Qy, Qz, T, My, Mz (kN, kNm)
# of the 103 load cases of the assistant's road scheme at x = 5 m of span 1 of a two-span
# girder 2 x 20 m, from the closed forms of the continuous two-span beam (see README.md).
L, x = 20.0, 5.0
EI = 34077.1e3 * 0.80 * 1.20**3 / 12.0        # kNm2, C35/45 (E_cm as listed), rectangle 80/120

def einzellast(a):
    """M and Qz at x for a unit load at a (0..2L) of the two-span beam."""
    if a <= L:
        mb = -a * (L * L - a * a) / (4 * L * L)
        m0 = a * (L - x) / L if a <= x else x * (L - a) / L
        v0 = -a / L if a <= x else (L - a) / L
    else:
        b = 2 * L - a
        mb = -b * (L * L - b * b) / (4 * L * L)
        m0 = v0 = 0.0
    return m0 + mb * x / L, v0 + mb / L, a <= L

def gleichlast(q, feld1, feld2):
    mb = -q * L * L / 16.0 * (feld1 + feld2)
    m0 = q * x * (L - x) / 2 if feld1 else 0.0
    v0 = q * (L / 2 - x) if feld1 else 0.0
    return m0 + mb * x / L, v0 + mb / L

# Load model 1 of DIN EN 1991-2 with the German annex: alpha_Q = 1.0 on the tandems (axles
# 300 and 200 kN), alpha_q1 q1k = 12.0 kN/m2 (1.33 x 9.0), alpha_q2 q2k = 2.4 x 2.5 = 6.0 kN/m2,
# alpha_qr qrk = 1.2 x 2.5 = 3.0 kN/m2.
Q1, Q2, QR = 12.0, 2.4 * 2.5, 1.2 * 2.5
rows = []
def row(qz=0.0, t=0.0, my=0.0):
    rows.append((qz, t, my))

for q in (24.0, 5.0, 4.8):                      # G1, caps, surfacing on both spans
    m, v = gleichlast(q, 1, 1); row(v, 0, m)
P, f, es = 4212.0, 2.0 / 3.0, 0.40              # restraint part of the prestress
mr = P * (f - es); row(mr / L, 0, mr * x / L)
for mb in (-1.5 * EI * 0.01 / L**2, 3 * EI * 0.01 / L**2, -1.5 * EI * 0.01 / L**2):
    row(mb / L, 0, mb * x / L)                  # settlement 1 cm of axes 1, 2, 3
row(); row()                                    # uniform temperature: no restraint
for dt in (15.0, -8.0):
    mb = 1.5 * EI * 1e-5 * dt / 1.20; row(mb / L, 0, mb * x / L)
for feld1, feld2 in ((1, 0), (0, 1)):           # rest surface 1.2 x 2.5 kN/m2 on 1.0 m, e = -/+ 0.5 m
    m, v = gleichlast(QR, feld1, feld2)
    for e in (-0.5, 0.5): row(v, e * v * feld1, m)
for _ in range(4): row()                        # no footway over this girder
def spur(q_ueber, achse, e):
    for feld1, feld2 in ((1, 0), (0, 1)):
        m, v = gleichlast(q_ueber, feld1, feld2); row(v, e * v * feld1, m)
    for k in range(1, 21):                      # tandem: two axles 1.2 m apart, every 2 m
        m = v = t = 0.0
        for a in (2.0 * k - 1.0, 2.0 * k + 0.2):
            if a > 2 * L: continue
            mi, vi, feld = einzellast(a)
            m += achse * mi; v += achse * vi; t += e * achse * vi if feld else 0.0
        row(v, t, m)
    for k in range(20): row()                   # no special vehicle (LM3)
spur(0.5 * (Q1 - QR) * 3.0, 0.5 * 300.0, 0.3)  # lane 1: 50 % over the girder
spur(0.25 * (Q2 - QR) * 3.0, 0.25 * 200.0, -0.3)  # lane 2: 25 %
assert len(rows) == 103, len(rows)
with open("schnittgroessen.txt", "w") as out:
    for qz, t, my in rows:
        out.write("0.00 0.00 %.2f %.2f %.2f 0.00\n" % tuple(round(v, 2) + 0.0 for v in (qz, t, my)))
