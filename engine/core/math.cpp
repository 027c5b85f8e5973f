/*
 * Carries out the rotation and affine transform arithmetic behind Quat and Mat4. Angles enter in
 * degrees and become unit quaternions, and TRS turns a quaternion with a position and scale into a
 * matrix that can be composed, applied or inverted. In quaternion and matrix products alike the
 * right operand acts first. The functions keep no state, and rotating a vector relies on the
 * quaternion having unit length.
 */
#include "engine/core/math.h"

namespace eng {

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
  float len = axis.Length();
  if (len <= 0) return Identity();
  axis = axis / len;
  float half = degrees * kDeg2Rad * 0.5f;
  float s = std::sin(half);
  return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quat Quat::Euler(float xDeg, float yDeg, float zDeg) {
  Quat qx = AngleAxis(xDeg, {1, 0, 0});
  Quat qy = AngleAxis(yDeg, {0, 1, 0});
  Quat qz = AngleAxis(zDeg, {0, 0, 1});
  return (qy * qx * qz).Normalized();
}

// fmod keeps the sign, so -90 stays -90 and gains 360 to give 270. Results within 0.0005 of 360
// become 0, so rounding noise such as -0.0001 does not read as almost a full turn.
static float Wrap360(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0) r += 360.0f;
  if (r >= 359.9995f) r = 0;
  return r;
}

Vec3 Quat::EulerAngles() const {
  // Inverse of Euler(): rotation matrix R = Ry * Rx * Rz.
  float sinX = 2.0f * (w * x - y * z);
  // Rounding can push the sine just past 1, where asin would return NaN.
  sinX = std::clamp(sinX, -1.0f, 1.0f);
  float ex, ey, ez;
  // With x near 90 or -90 degrees, y and z turn about the same line and cannot be told apart. The
  // whole turn goes to y: Euler(90, 30, 10) reads back as about (90, 20, 0).
  if (std::fabs(sinX) > 0.9999f) {
    ex = std::asin(sinX);
    ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
    ez = 0;
  } else {
    ex = std::asin(sinX);
    ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
    ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
  }
  return {Wrap360(ex * kRad2Deg), Wrap360(ey * kRad2Deg), Wrap360(ez * kRad2Deg)};
}

Quat Quat::operator*(const Quat& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::operator*(Vec3 v) const {
  Vec3 q{x, y, z};
  Vec3 t = Cross(q, v) * 2.0f;
  return v + t * w + Cross(q, t);
}

Quat Quat::Normalized() const {
  float n = std::sqrt(x * x + y * y + z * z + w * w);
  if (n <= 0) return Identity();
  return {x / n, y / n, z / n, w / n};
}

Quat Quat::Slerp(Quat a, Quat b, float t) {
  float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // q and -q are the same rotation; flipping one makes the blend take the shorter way round.
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // Nearly equal rotations make sin(theta) tiny and the division below unstable, so blend linearly
  // and renormalise.
  if (d > 0.9995f) {
    return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .Normalized();
  }
  float theta = std::acos(d);
  float s = std::sin(theta);
  float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

Mat4 Mat4::TRS(Vec3 pos, Quat rot, Vec3 scale) {
  Mat4 r;
  Vec3 cx = rot * Vec3{1, 0, 0} * scale.x;
  Vec3 cy = rot * Vec3{0, 1, 0} * scale.y;
  Vec3 cz = rot * Vec3{0, 0, 1} * scale.z;
  r.m[0][0] = cx.x;
  r.m[0][1] = cx.y;
  r.m[0][2] = cx.z;
  r.m[1][0] = cy.x;
  r.m[1][1] = cy.y;
  r.m[1][2] = cy.z;
  r.m[2][0] = cz.x;
  r.m[2][1] = cz.y;
  r.m[2][2] = cz.z;
  r.t = pos;
  return r;
}

Vec3 Mat4::MultiplyVector(Vec3 v) const {
  return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
          m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

Vec3 Mat4::MultiplyPoint(Vec3 p) const { return MultiplyVector(p) + t; }

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int c = 0; c < 3; ++c) {
    Vec3 col = MultiplyVector({o.m[c][0], o.m[c][1], o.m[c][2]});
    r.m[c][0] = col.x;
    r.m[c][1] = col.y;
    r.m[c][2] = col.z;
  }
  r.t = MultiplyPoint(o.t);
  return r;
}

Mat4 Mat4::Inverse() const {
  const float a = m[0][0], b = m[1][0], c = m[2][0];
  const float d = m[0][1], e = m[1][1], f = m[2][1];
  const float g = m[0][2], h = m[1][2], i = m[2][2];
  float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
  float det = a * A + b * B + c * C;
  Mat4 r;
  if (std::fabs(det) < 1e-12f) {
    // A collapsed transform (scale 0) has no inverse; map everything to its origin.
    r.m[0][0] = r.m[1][1] = r.m[2][2] = 0;
    r.t = {0, 0, 0};
    return r;
  }
  float inv = 1.0f / det;
  // rows of the inverse
  float i00 = A * inv, i01 = -(b * i - c * h) * inv, i02 = (b * f - c * e) * inv;
  float i10 = B * inv, i11 = (a * i - c * g) * inv, i12 = -(a * f - c * d) * inv;
  float i20 = C * inv, i21 = -(a * h - b * g) * inv, i22 = (a * e - b * d) * inv;
  r.m[0][0] = i00;
  r.m[1][0] = i01;
  r.m[2][0] = i02;
  r.m[0][1] = i10;
  r.m[1][1] = i11;
  r.m[2][1] = i12;
  r.m[0][2] = i20;
  r.m[1][2] = i21;
  r.m[2][2] = i22;
  // Undoing p' = M * p + t gives p = inv(M) * p' - inv(M) * t, so the linear part must be filled
  // in first.
  r.t = -r.MultiplyVector(t);
  return r;
}

}  // namespace eng
