"""The road network both theme scenes share: a 4 x 4 grid of two-lane roads, 100 m apart,
traffic on the right. Routes along it are lists of junctions; they are turned into lane
polylines that the level markers and the autopilot's waypoints are placed on."""
import math

from common import offset, right_vec

LINES = [-150.0, -50.0, 50.0, 150.0]  # avenue x values and street z values
ROAD_W = 14.0
LANE = 3.5  # lane centre from the road's centre line
TURN = 14.0  # where a turn starts and ends, from the junction centre
EXTENT = 175.0  # the roads run from -EXTENT to EXTENT


def junction(i, j):
    return (LINES[i], 0.0, LINES[j])


def dir_heading(a, b):
    dx, dz = b[0] - a[0], b[2] - a[2]
    return round(math.degrees(math.atan2(dx, dz))) % 360


def lane_pos(p, h, along=0.0):
    return offset(p, h, fwd=along, right=LANE)


def route_polyline(junctions, start_past=40.0, end_before=40.0):
    """Lane points of a drive through the junctions in order: it starts on the road from
    the first junction towards the second, start_past metres beyond the first, and ends
    end_before metres before the last. Turns follow quarter circles. [(point, heading)]"""
    js = [junction(*j) for j in junctions]
    pts = []
    h0 = dir_heading(js[0], js[1])
    pts.append((lane_pos(js[0], h0, start_past), h0))
    for k in range(1, len(js) - 1):
        hin = dir_heading(js[k - 1], js[k])
        hout = dir_heading(js[k], js[k + 1])
        turn = (hout - hin) % 360
        a = lane_pos(js[k], hin, -TURN)
        if turn == 0:
            pts.append((a, hin))
            pts.append((lane_pos(js[k], hin, TURN), hin))
            continue
        side = 1 if turn == 90 else -1
        radius = TURN - LANE if side == 1 else TURN + LANE
        rv = right_vec(hin)
        c = (a[0] + side * radius * rv[0], 0.0, a[2] + side * radius * rv[1])
        for t in (0.0, 0.25, 0.5, 0.75, 1.0):
            h = (hin + side * 90 * t) % 360
            r = right_vec(h)
            pts.append(((c[0] - side * radius * r[0], 0.0, c[2] - side * radius * r[1]), h))
    hl = dir_heading(js[-2], js[-1])
    pts.append((lane_pos(js[-1], hl, -end_before), hl))
    return pts


class Path:
    """A polyline with distances, for placing things at a distance along it."""

    def __init__(self, pts):
        self.pts = pts
        self.s = [0.0]
        for a, b in zip(pts, pts[1:]):
            self.s.append(self.s[-1] + math.dist((a[0][0], a[0][2]), (b[0][0], b[0][2])))

    @property
    def length(self):
        return self.s[-1]

    def at(self, s):
        s = max(0.0, min(s, self.length))
        for k in range(1, len(self.pts)):
            if self.s[k] >= s:
                a, b = self.pts[k - 1], self.pts[k]
                seg = self.s[k] - self.s[k - 1]
                t = 0 if seg == 0 else (s - self.s[k - 1]) / seg
                p = tuple(a[0][i] + (b[0][i] - a[0][i]) * t for i in range(3))
                h = math.degrees(math.atan2(b[0][0] - a[0][0], b[0][2] - a[0][2])) % 360
                return p, round(h, 1)
        return self.pts[-1]

    def between(self, s0, s1):
        """The polyline's own vertices strictly between two distances."""
        return [p[0] for p, s in zip(self.pts, self.s) if s0 < s < s1]


def block_loop(bi, bj):
    """Corners of a closed loop around block (bi, bj) on its inner lanes, clockwise seen
    from above (the block on the driver's right)."""
    x0, x1 = LINES[bi] + LANE, LINES[bi + 1] - LANE
    z0, z1 = LINES[bj] + LANE, LINES[bj + 1] - LANE
    return [(x0, 0.0, z0), (x0, 0.0, z1), (x1, 0.0, z1), (x1, 0.0, z0)]


def loop_from(corners, k, frac):
    """The loop starting part-way along side k, for spreading cars around it."""
    a, b = corners[k], corners[(k + 1) % 4]
    start = tuple(a[i] + (b[i] - a[i]) * frac for i in range(3))
    rest = [corners[(k + 1 + n) % 4] for n in range(4)]
    return [start] + rest
