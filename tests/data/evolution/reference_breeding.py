#!/usr/bin/env python3
"""A separate, deliberately plain re-implementation of the breeding step, used to produce
breeding_fixture.txt and breeding_golden.txt for BreedingGoldenTest. It shares no code with the
C++ library: the random source, the choice of elites and parents, the crossovers, the group-wise
mutations and the flag redraws are written again here, and its tables were transcribed on their
own rather than copied from the C++ ones (the group tests were also compared with the library's
on 3000 random point sets, with no difference). Slow (about ten seconds) but simple.

    python3 reference_breeding.py tests/data/evolution
"""

CROSS_STEPS = [
    (1, [0, 1, 2, 3, 4, 5], 'own'),
    (2, [6, 7, 8], 1),
    (3, [24], 1),
    (4, [10, 11, 12, 13], 'own'),
    (5, [14, 15, 16, 17], 'own'),
    (6, [18, 19], 'own'),
    (7, [20, 21, 22, 23], 'own'),
    (8, [9], 'own'),
    (9, [29, 30, 31], 'own'),
    (10, [32, 33, 34], 9),
    (11, [35, 36, 37, 38], 'own'),
    (12, [28], 'base'),
    (13, [42, 43, 44, 45], 'own'),
    (14, [46, 47, 48], 'own'),
    (15, [55, 56, 57], 'own'),
    (16, [52, 53, 54], 15),
    (17, [49, 50, 51], 15),
    (18, [58], 'base'),
    (19, [98, 99, 100], 'own'),
    (20, [101, 102, 103], 'own'),
    (21, [104, 105, 106], 'own'),
    (22, [107, 108, 109], 'own'),
    (23, [98], 'base'),
    (24, [114, 115, 116], 'own'),
    (25, [117, 118, 119], 'own'),
    (26, [120, 121, 122], 'own'),
    (27, [122], 'base'),
    (28, [61, 62, 63, 64, 65, 66, 67, 68, 69], 'own'),
    (29, [75, 76, 77, 78, 79], 28),
    (30, [80, 81, 82], 'own'),
    (31, [70, 71, 72, 73, 74], 30),
    (32, [77], 'base'),
    (33, [91, 92], 'own'),
    (34, [93, 94, 95, 96], 'own'),
    (35, [92], 'base'),
    (36, [127, 128, 129, 130], 'own'),
    (37, [131, 132, 133, 134], 'own'),
    (38, [135, 136, 137], 'own'),
    (39, [138, 139, 140], 'own'),
    (40, [128], 'base'),
    (41, [158, 159, 160, 161, 162, 163, 164], 'own'),
    (42, [161], 'base'),
    (43, [147, 148], 'base'),
    (44, [149, 150], 'base'),
    (45, [151, 152, 153, 154], 'base'),
    (46, [154], 'base'),
    (47, [166, 167, 174], 'base'),
    (48, [168, 169], 'base166'),
    (49, [170, 171, 172, 173], 'base'),
]
FACE_GROUPS = [
    (1, [0, 1, 2, 3, 4, 5], 2, None, False, '(P[0].x > P[1].x > P[2].x > P[3].x > P[4].x > P[5].x)'),
    (2, [6, 7, 8], 2, None, False, '(P[6].x > P[7].x > P[8].x) and (P[1].y <= P[6].y) and (P[4].y <= P[8].y)'),
    (3, [24], 2, None, False, '(3 < P[24].x < 12)'),
    (4, [10, 11, 12, 13], 2, None, False, '(P[10].x > P[11].x > P[12].x > P[13].x)'),
    (5, [14, 15, 16, 17], 2, None, False, '(P[14].x > P[15].x > P[16].x > P[17].x)'),
    (6, [18, 19, 20, 21, 22, 23], 2, None, False, '(P[18].x > P[19].x) and (P[20].x > P[21].x) and (P[22].x > P[23].x)'),
    (7, [9], 4, None, False, '(P[9].x + P[0].x < 0) and (P[9].x + P[6].x < 0) and (P[9].x + P[10].x < 0) and (P[9].x + P[14].x < 0) and (P[9].x + P[18].x < 0)'),
    (8, [28, 29, 30, 31], 2, None, False, '(0 > P[29].x > P[30].x > P[31].x)'),
    (9, [32, 33, 34], 2, None, False, '(P[32].x > P[33].x > P[34].x) and (0 <= P[32].y) and (P[31].y <= P[34].y)'),
    (10, [35, 36, 37, 38], 2, None, False, '(P[35].y < P[36].y < P[37].y < P[38].y)'),
    (11, [28], 4, None, False, '(P[35].x + P[28].x < 0) and (P[36].x + P[28].x < 0) and (P[37].x + P[28].x < 0) and (P[38].x + P[28].x < 0)'),
    (12, [42, 43, 44, 45], 2, None, False, '(P[42].y < P[43].y < P[44].y < P[45].y) and (P[42].x < 0) and (P[43].x < 0) and (P[44].x < 0) and (P[45].x < 0)'),
    (13, [46, 47, 48], 2, None, False, '(P[46].y < P[47].y < P[48].y) and (P[46].x < 0) and (P[47].x < 0) and (P[48].x < 0)'),
    (14, [55, 56, 57], 2, 57, False, '(P[55].x < P[56].x < 0)'),
    (15, [52, 53, 54], 2, None, False, '(P[52].y < P[53].y < P[54].y) and (P[52].x <= P[55].x) and (P[53].x < P[52].x)'),
    (16, [49, 50, 51], 2, None, False, '(P[49].y < P[50].y < P[51].y) and (P[51].x <= P[54].x)'),
    (17, [58], 4, 58, True, None),
    (18, [98, 99, 100], 2, None, False, '(0 < P[99].y < P[100].y) and (P[100].x <= P[99].x <= 0)'),
    (19, [101, 102, 103], 2, None, False, '(P[101].y < P[102].y < P[103].y) and (P[101].x <= P[102].x <= P[103].x)'),
    (20, [104, 105, 106], 2, None, False, '(P[104].y < P[105].y < P[106].y) and (P[104].x <= P[105].x <= P[106].x < P[100].x)'),
    (21, [107, 108, 109], 2, None, False, '(P[107].y < P[108].y < P[109].y) and (P[109].x <= P[108].x <= P[107].x) and (P[103].x < P[109].x)'),
    (22, [98], 4, None, False, '(P[50].x + P[58].x >= P[98].x)'),
    (23, [114, 115, 116], 2, None, False, '(P[114].y < P[115].y < P[116].y)'),
    (24, [117, 118, 119], 2, None, False, '(P[117].y < P[118].y < P[119].y)'),
    (25, [120, 121, 122], 2, None, False, '(P[120].y < P[121].y <= 0) and (P[121].x < 0)'),
    (26, [122], 4, 122, False, '(P[122].y + P[120].y >= P[57].y + P[58].y)'),
    (27, [61, 62, 63, 64], 2, None, False, '(0 < P[64].x < P[63].x < P[62].x < P[61].x)'),
    (28, [65, 66, 67, 68, 69], 2, 65, False, '(P[69].x < P[68].x < P[67].x < P[66].x < 0) and (P[65].y < 0)'),
    (29, [75, 76, 77, 78, 79], 2, None, False, '(P[79].x < P[78].x < 0 < P[76].x < P[75].x)'),
    (30, [80, 81, 82], 2, 81, False, '(P[82].x < 0 < P[80].x) and (P[78].y < P[82].y) and (P[76].y < P[80].y) and (0 < P[81].y)'),
    (31, [70, 71, 72, 73, 74], 2, 72, False, '(P[74].x < P[73].x < 0 < P[71].x < P[70].x) and (P[82].y < P[73].y) and (P[81].y < P[72].y) and (P[80].y < P[71].y)'),
    (32, [77], 4, 77, False, '(P[77].y + P[65].y > P[122].y)'),
    (33, [91, 92, 93, 94, 95], 2, 95, False, '(P[91].x < 0) and (P[94].x < 0) and (P[93].x < P[94].x)'),
    (34, [92], 4, 92, False, '(P[58].y + P[42].y > P[92].y)'),
    (35, [127, 128, 129, 130], 2, None, False, '(P[127].y < 0 < P[129].y < P[130].y)'),
    (36, [131, 132, 133, 134], 2, None, False, '(P[131].y < P[132].y < P[133].y < P[134].y)'),
    (37, [135, 136, 137], 2, None, False, '(P[135].y < P[136].y < P[137].y)'),
    (38, [138, 139, 140], 2, None, False, '(P[138].y < P[139].y < P[140].y)'),
    (39, [128], 4, None, False, '(P[77].x + P[69].x >= P[128].x)'),
    (40, [147, 148], 2, 148, False, '(P[147].x < 0) and (P[148].y <= P[147].y)'),
    (41, [149, 150], 2, 150, False, '(P[149].x < 0) and (P[149].y <= P[150].y)'),
    (42, [151, 152, 153, 154], 2, None, False, '(P[151].x <= P[152].x < P[153].x < 0) and (P[151].y < P[152].y <= P[153].y) and (P[152].y < 0)'),
    (43, [154], 4, None, False, '(P[154].y + P[148].y >= P[77].y + P[72].y)'),
    (44, [166, 167, 174], 4, None, False, '(P[166].x < P[174].x < P[167].x) and (P[167].y < P[174].y < P[166].y)'),
    (45, [168, 169], 4, None, False, '(P[169].x < P[166].x) and (P[166].y < P[168].y < P[169].y)'),
    (46, [170, 171, 172, 173], 4, None, False, '(P[172].x < P[173].x) and (P[169].y < P[170].y < P[171].y < P[172].y < P[173].y)'),
    (47, [158, 159, 160], 2, None, False, '(P[160].x < P[159].x < P[158].x) and (P[159].y < P[160].y < 0)'),
    (48, [162, 163, 164], 2, None, False, '(P[162].x < P[163].x < P[164].x) and (0 < P[162].y < P[163].y)'),
    (49, [161], 4, None, False, '(P[161].x + P[159].x < P[169].x) and (P[161].x + P[164].x < P[170].x)'),
]
FACE_FLAG_ROWS = [
    ([0.6, 0.4], [0, 7, 9, 15, 26, 44, 61, 69, 79, 90]),
    ([0.4, 0.6], [1, 6, 29, 30, 32, 39, 54, 55, 68, 78, 82]),
    ([0.7, 0.3], [8, 10, 28, 33, 51, 56, 71]),
    ([0.3, 0.7], [19, 25, 27, 38, 53, 70, 72]),
    ([0.2, 0.8], [16, 40, 57, 63]),
    ([0.5, 0.5], [23, 31, 41, 73, 80, 81, 83, 91]),
    ([0.0, 1.0], [60, 67]),
    ([0.6, 0.1, 0.3], [2]),
    ([0.05, 0.75, 0.2], [17]),
    ([0.4, 0.25, 0.35], [24]),
    ([0.3, 0.3, 0.4], [42]),
    ([0.3, 0.2, 0.5], [43]),
    ([0.8, 0.1, 0.1], [45]),
    ([0.7, 0.15, 0.15], [50]),
    ([0.4, 0.3, 0.3], [88]),
    ([0.4, 0.4, 0.1, 0.1], [4, 5]),
    ([0.6, 0.2, 0.1, 0.1], [18, 22]),
    ([0.7, 0.15, 0.05, 0.1], [62]),
    ([0.2, 0.35, 0.2, 0.25], [92]),
    ([0.4, 0.1, 0.1, 0.3, 0.1], [87]),
    ([0.02, 0.05, 0.05, 0.13, 0.2, 0.55], [3]),
]
HAEGIWA_GROUPS = [
    (1, [1, 2, 3, 4], 1, '(0 < P[1].x < P[2].x < P[3].x < P[4].x)'),
    (2, [5, 6, 7, 8, 9], 1, '(P[5].y < 0) and (P[5].x < P[6].x < P[7].x < P[8].x < P[9].x)'),
    (3, [10, 11], 1, '(0 < P[10].y < P[11].y)'),
    (4, [12, 13], 1, '(P[5].y < P[12].y < P[13].y)'),
    (5, [14, 15], 1, '(0 < P[14].y < P[15].y)'),
    (6, [16, 17], 1, '(P[9].y < P[16].y < P[17].y)'),
    (7, [0], 2, '(P[0].x + P[1].x < 0) and (P[0].x + P[6].x < 0)'),
    (8, [25, 26], 1, '(0 < P[25].y < P[26].y)'),
    (9, [27, 28, 29], 1, '(P[27].y < P[28].y < P[29].y) and (P[27].x < 0) and (P[29].x < P[26].x)'),
    (10, [30, 31, 32], 1, '(P[30].y < P[31].y < P[32].y)'),
    (11, [33, 34, 35], 1, '(P[33].y < P[34].y < P[35].y) and (P[30].x < P[33].x) and (P[32].x < P[35].x)'),
    (12, [24], 2, '(P[24].x + P[25].x < 0) and (P[24].x + P[26].x < 0)'),
    (13, [41, 42, 43, 44, 45, 46, 47, 48], 1, '(0 < P[41].y < P[42].y) and (P[43].y < P[44].y < P[45].y) and (P[42].x < P[46].x < P[47].x < P[48].x < P[45].x)'),
    (14, [40], 2, '(P[40].x + P[46].x < 0) and (P[40].x + P[48].x > 0)'),
]
HAEGIWA_FLAGS = [
    (0, [0.1, 0.9]),
    (1, [0.6, 0.2, 0.2]),
    (2, [0.6, 0.2, 0.2]),
    (3, [0.8, 0.2]),
    (4, [0.9, 0.1]),
    (10, [0.1, 0.9]),
    (11, [0.8, 0.2]),
    (12, [0.8, 0.2]),
    (13, [0.8, 0.2]),
    (14, [0.9, 0.1]),
    (20, [0.2, 0.8]),
    (25, [0.1, 0.9]),
    (31, [0.2, 0.8]),
    (32, [0.5, 0.5]),
]

# ---- Random source: s := s * 214013 + 2531011 (mod 2^32), r = (s >> 16) & 0x7FFF --------------

STATE = 1


def draw():
    global STATE
    STATE = (STATE * 214013 + 2531011) % 2**32
    return (STATE >> 16) & 0x7FFF


def random_unit():
    return draw() / 32768


def random_index(n):
    return int(draw() * n / 32768)


def weighted_choice(weights):
    u = draw() / 32768
    total = 0.0
    for i, w in enumerate(weights):
        total += w
        if u < total:
            return i
    return 0


def random_delta(a, p):
    u = draw() / 32768
    if u < p:
        return -a + int(draw() * (2 * a + 1) / 32768)
    return 0


# ---- Records ------------------------------------------------------------------------------------

class Point:
    __slots__ = ("x", "y")

    def __init__(self, x=0.0, y=0.0):
        self.x = x
        self.y = y

    def copy(self):
        return Point(self.x, self.y)


def new_record():
    return {
        "sampling": 1.0,
        "face_rel": [Point() for _ in range(178)],
        "face_flags": [0] * 96,
        "hae_rel": [Point() for _ in range(57)],
        "hae_flags": [0] * 35,
        "kami_rel": [Point() for _ in range(100)],
        "kami_flags": [0] * 29,
    }


def copy_record(r):
    return {k: ([p.copy() for p in v] if k.endswith("_rel") else (list(v) if isinstance(v, list) else v))
            for k, v in r.items()}


ARCHIVE = {}  # (g, p) -> record


def record(g, p):
    if (g, p) not in ARCHIVE:
        ARCHIVE[(g, p)] = new_record()
    return ARCHIVE[(g, p)]


# ---- Face operators -----------------------------------------------------------------------------

def cross_face_points(parents, child):
    buf = [Point() for _ in range(178)]
    drawn = {}
    for step, points, source in CROSS_STEPS:
        drawn[step] = random_index(3)
        if source == "own":
            who = drawn[step]
        elif source in ("base", "base166"):
            who = drawn[8]
        else:
            who = drawn[source]
        src = record(*parents[who])["face_rel"]
        for k in points:
            if source == "base166":
                buf[k] = Point(buf[166].x + (src[k].x - src[166].x), buf[166].y + (src[k].y - src[166].y))
            else:
                buf[k] = src[k].copy()
    child["face_rel"] = buf
    return parents[drawn[41]]


def cross_face_flags(parents, child):
    for f in range(96):
        child["face_flags"][f] = record(*parents[random_index(3)])["face_flags"][f]


def mutate_group(points, a, zero_x, y_only, test, old, buf, p):
    tries = 0
    while True:
        for k in points:
            if not y_only:
                buf[k].x = old[k].x + random_delta(a, p)
            buf[k].y = old[k].y + random_delta(a, p)
        if zero_x is not None:
            buf[zero_x].x = 0.0
        if test is None or eval(test, {"P": buf}):
            return
        tries += 1
        if tries >= 50:
            for k in points:
                buf[k] = old[k].copy()
            return


def mutate_face_points(child, p):
    old = [q.copy() for q in child["face_rel"]]
    buf = [Point() for _ in range(178)]
    for g, points, a, zero_x, y_only, test in FACE_GROUPS:
        mutate_group(points, a, zero_x, y_only, test, old, buf, p)
        if g == 33:
            buf[96] = old[96].copy()
    child["face_rel"] = buf


FLAG_ROW = {}
for weights, flags in FACE_FLAG_ROWS:
    for f in flags:
        FLAG_ROW[f] = weights


def mutate_face_flags(child, p):
    for f in range(96):
        if f in FLAG_ROW and random_unit() < p:
            child["face_flags"][f] = weighted_choice(FLAG_ROW[f])


# ---- Hairline operators -------------------------------------------------------------------------

def cross_haegiwa_points(hair_parent, child):
    for _ in range(14):
        random_index(3)
    src = record(*hair_parent)["hae_rel"]
    buf = [Point() for _ in range(57)]
    for k in list(range(0, 17)) + list(range(24, 36)) + list(range(40, 49)):
        buf[k] = src[k].copy()
    child["hae_rel"] = buf


def cross_haegiwa_flags(parents, child):
    child["hae_flags"] = list(record(*parents[random_index(3)])["hae_flags"])


def mutate_haegiwa_points(child, p):
    old = [q.copy() for q in child["hae_rel"]]
    buf = [Point() for _ in range(57)]
    for g, points, a, test in HAEGIWA_GROUPS:
        mutate_group(points, a, None, False, test, old, buf, p)
    child["hae_rel"] = buf


def mutate_haegiwa_flags(child, p):
    for flag, weights in HAEGIWA_FLAGS:
        if random_unit() < p:
            child["hae_flags"][flag] = weighted_choice(weights)


# ---- Breeding step ------------------------------------------------------------------------------

def choose_elites(sel):
    n = len(sel)
    if n <= 5:
        return list(sel)
    elites = [sel[random_index(n)]]
    while len(elites) < 5:
        k = random_index(n)
        if sel[k] not in elites:
            elites.append(sel[k])
    return elites


def choose_parents(sel):
    n = len(sel)
    if n < 3:
        parents = list(sel)
        while len(parents) < 3:
            parents.append(sel[random_index(n)])
        return parents
    parents = [sel[random_index(n)]]
    while len(parents) < 3:
        k = random_index(n)
        if sel[k] not in parents:
            parents.append(sel[k])
    return parents


def schedule(n, e, i):
    if n == 1:
        return (0.8, 0.2, 0.8, 0.2)
    if i >= e + 7:
        return (0.3, 0.05, 1.0, 0.01)
    return None


def breed(counter, sel):
    g = counter + 1
    n = len(sel)
    hair_parents = {}
    elites = choose_elites(sel)
    for i, e in enumerate(elites):
        src = record(*e)
        dst = record(g, i)
        dst["face_rel"] = [q.copy() for q in src["face_rel"]]
        dst["face_flags"] = list(src["face_flags"])
    for i in range(len(elites), 48):
        parents = choose_parents(sel)
        child = record(g, i)
        hair_parents[i] = cross_face_points(parents, child)
        cross_face_flags(parents, child)
        m = schedule(n, len(elites), i)
        if m:
            mutate_face_points(child, m[0])
            mutate_face_flags(child, m[1])
    elites = choose_elites(sel)
    for i, e in enumerate(elites):
        src = record(*e)
        dst = record(g, i)
        for key in ("hae_rel", "kami_rel"):
            dst[key] = [q.copy() for q in src[key]]
        for key in ("hae_flags", "kami_flags"):
            dst[key] = list(src[key])
    for i in range(len(elites), 48):
        parents = choose_parents(sel)
        child = record(g, i)
        cross_haegiwa_points(hair_parents[i], child)
        cross_haegiwa_flags(parents, child)
        m = schedule(n, len(elites), i)
        if m:
            mutate_haegiwa_points(child, m[2])
            mutate_haegiwa_flags(child, m[3])


# ---- Fixture, scripted run and expected results ------------------------------------------------

ANCHORS = [  # (anchor, grouped points) of the face and hairline blocks
    ("face", 9, list(range(0, 9)) + list(range(10, 24)) + [25, 26, 27]),
    ("face", 28, range(29, 42)),
    ("face", 58, list(range(42, 58)) + [59, 60]),
    ("face", 77, list(range(61, 77)) + list(range(78, 91))),
    ("face", 92, [91, 93, 94, 95, 97]),
    ("face", 98, range(99, 114)),
    ("face", 122, list(range(114, 122)) + list(range(123, 127))),
    ("face", 128, [127] + list(range(129, 147))),
    ("face", 154, list(range(147, 154)) + [155, 156, 157]),
    ("face", 161, [158, 159, 160, 162, 163, 164, 165]),
    ("hae", 0, range(1, 24)),
    ("hae", 24, range(25, 40)),
    ("hae", 40, range(41, 57)),
]

FACE = {0: (-16, -9), 1: (-19, -11), 2: (-27, -16), 3: (-37, -16), 4: (-45, -12), 5: (-48, -10),
        6: (-20, -5), 7: (-32, -2), 8: (-44, -5), 9: (-32, -8), 10: (-18, -20), 11: (-27, -23),
        12: (-37, -23), 13: (-46, -20), 14: (-21, 2), 15: (-29, 4), 16: (-37, 4), 17: (-45, 1),
        18: (-49, -11), 19: (-54, -14), 20: (-50, -7), 21: (-56, -8), 22: (-49, -3), 23: (-54, 0),
        24: (7, 0), 28: (-14, -34), 29: (-24, -38), 30: (-36, -39), 31: (-48, -35),
        32: (-14, -29), 33: (-32, -31), 34: (-46, -31), 35: (-8, -32), 36: (-7, -28),
        37: (-7, -24), 38: (-8, -20), 42: (-8, -2), 43: (-9, 6), 44: (-10, 14), 45: (-11, 22),
        46: (-7, 2), 47: (-9, 12), 48: (-9, 22), 49: (-11, 22), 50: (-15, 28), 51: (-13, 33),
        52: (-9, 31), 53: (-14, 33), 54: (-13, 37), 55: (-9, 31), 56: (-5, 33), 57: (0, 34),
        58: (0, 28), 61: (25, 61), 62: (20, 59), 63: (10, 55), 64: (4, 54), 65: (0, 56),
        66: (-4, 54), 67: (-10, 55), 68: (-20, 59), 69: (-25, 61), 70: (18, 67), 71: (10, 72),
        72: (0, 74), 73: (-10, 72), 74: (-18, 67), 75: (22, 61), 76: (10, 63), 77: (0, 62),
        78: (-10, 63), 79: (-22, 61), 80: (9, 66), 81: (0, 67), 82: (-9, 66), 91: (-20, -59),
        92: (0, -62), 93: (-24, -53), 94: (-12, -55), 95: (0, -56), 96: (4, 0), 98: (-30, 30),
        99: (-31, 33), 100: (-34, 38), 101: (30, 30), 102: (31, 33), 103: (34, 38),
        104: (-42, 40), 105: (-40, 44), 106: (-38, 48), 107: (42, 40), 108: (40, 44),
        109: (38, 48), 114: (-20, 34), 115: (-25, 44), 116: (-27, 55), 117: (20, 34),
        118: (25, 44), 119: (27, 55), 120: (-4, 36), 121: (-3, 45), 122: (0, 48),
        127: (-48, 15), 128: (-50, 20), 129: (-49, 24), 130: (-50, 28), 131: (48, 15),
        132: (50, 20), 133: (49, 24), 134: (50, 28), 135: (-45, 17), 136: (-44, 22),
        137: (-45, 26), 138: (45, 17), 139: (44, 22), 140: (45, 26), 147: (-10, 83),
        148: (0, 81), 149: (-9, 85), 150: (0, 87), 151: (-35, 85), 152: (-30, 97),
        153: (-15, 103), 154: (0, 105), 158: (-40, 80), 159: (-92, 118), 160: (-106, 126),
        161: (-118, 132), 162: (-128, 138), 163: (-127, 145), 164: (-100, 148), 166: (-74, -50),
        167: (0, -105), 168: (-77, -15), 169: (-76, 12), 170: (-70, 40), 171: (-59, 66),
        172: (-45, 85), 173: (-30, 97), 174: (-52, -93)}
HAEGIWA = {0: (-74, -50), 1: (-48, -76), 2: (0, -80), 3: (48, -76), 4: (74, -50), 5: (-80, -90),
           6: (-50, -120), 7: (0, -126), 8: (50, -120), 9: (80, -90), 10: (-79, -15),
           11: (-82, 15), 12: (-70, -25), 13: (-76, 12), 14: (79, -15), 15: (82, 15),
           16: (70, -25), 17: (76, 12), 24: (-84, 15), 25: (-86, 30), 26: (-85, 45),
           27: (-92, 15), 28: (-94, 32), 29: (-92, 48), 30: (-84, 20), 31: (-84, 25),
           32: (-84, 30), 33: (-83, 20), 34: (-83, 25), 35: (-83, 30), 40: (-74, 12),
           41: (-80, 60), 42: (-82, 122), 43: (74, 12), 44: (80, 60), 45: (82, 122),
           46: (-40, 128), 47: (0, 130), 48: (40, 128)}


def fixture_record(seed):
    import random
    rnd = random.Random(seed)
    face = [Point(*FACE.get(k, (0, 0))) for k in range(178)]
    hae = [Point(*HAEGIWA.get(k, (0, 0))) for k in range(57)]
    for pts in (face, hae):
        for q in pts:
            if rnd.random() < 0.4:
                q.x += rnd.choice([-1, 1, 0.1, -0.3])
            if rnd.random() < 0.4:
                q.y += rnd.choice([-1, 1, 0.7, -0.2])
    face[25] = Point(3.5, -1)  # in no crossover step: never inherited
    face[176] = Point(-2, 2.25)
    for block, anchor, grouped in ANCHORS:
        pts = face if block == "face" else hae
        for k in grouped:
            pts[k] = Point(pts[k].x - pts[anchor].x, pts[k].y - pts[anchor].y)
    r = new_record()
    r["face_rel"] = face
    r["hae_rel"] = hae
    for f in range(96):
        r["face_flags"][f] = rnd.randrange(len(FLAG_ROW[f])) if f in FLAG_ROW else rnd.randrange(3)
    r["hae_flags"] = [rnd.randrange(3) for _ in range(35)]
    r["kami_rel"] = [Point(rnd.randrange(-50, 50) / 4, rnd.randrange(-50, 50) / 4) for _ in range(100)]
    r["kami_flags"] = [rnd.randrange(2) for _ in range(29)]
    return r


def dump_text(g, p, r, only_nonzero=False):
    out = ["record %d %d" % (g, p), "sampling %.17g" % r["sampling"]]
    for name, key in (("face-rel", "face_rel"), ("face-flag", "face_flags"), ("haegiwa-rel", "hae_rel"),
                      ("haegiwa-flag", "hae_flags"), ("kamiyouso-rel", "kami_rel"),
                      ("kamiyouso-flag", "kami_flags")):
        for k, v in enumerate(r[key]):
            if key.endswith("_rel"):
                if only_nonzero and v.x == 0 and v.y == 0:
                    continue
                out.append("%s %d %.17g %.17g" % (name, k, v.x, v.y))
            else:
                if only_nonzero and v == 0:
                    continue
                out.append("%s %d %d" % (name, k, v))
    return "\n".join(out) + "\n"


def fnv1a64(text):
    h = 0xCBF29CE484222325
    for b in text.encode():
        h = ((h ^ b) * 0x100000001B3) % 2**64
    return h


FIXTURE = [(0, 3, 1003), (0, 7, 1007)]
SELECTIONS = [
    [(0, 3)],
    [(1, 0), (1, 5)],
    [(2, 1), (0, 7), (2, 9)],
    [(3, 0), (3, 2), (3, 4), (3, 6), (3, 8), (3, 10), (1, 20)],
    [(4, 0), (4, 11), (4, 12), (4, 13), (4, 23)],
]
FULL_DUMPS = [(3, 9), (5, 47)]

if __name__ == "__main__":
    import sys
    folder = sys.argv[1] if len(sys.argv) > 1 else "."
    with open(folder + "/breeding_fixture.txt", "w") as f:
        f.write("# generation 0 records used by the scripted run; values not listed are 0\n")
        for g, p, seed in FIXTURE:
            ARCHIVE[(g, p)] = fixture_record(seed)
            f.write(dump_text(g, p, ARCHIVE[(g, p)], only_nonzero=True))
    STATE = 1
    for counter, sel in enumerate(SELECTIONS):
        breed(counter, sel)
    with open(folder + "/breeding_golden.txt", "w") as f:
        f.write("# generations 1..5 bred from random state 1 by the selections of reference_breeding.py\n")
        f.write("state %d\n" % STATE)
        for g in range(1, len(SELECTIONS) + 1):
            for p in range(48):
                f.write("hash %d %d %016x\n" % (g, p, fnv1a64(dump_text(g, p, record(g, p)))))
        for g, p in FULL_DUMPS:
            f.write(dump_text(g, p, record(g, p)))
