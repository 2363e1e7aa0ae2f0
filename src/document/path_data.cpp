/*
 * Turns SVG path text into a QPainterPath in one forward pass. The tokenizer owns the read
 * position; the parser takes a command letter from it, then the numbers and flags that command
 * needs, and repeats the command while another number follows. The pen position, the subpath start
 * and the last control point carry over from one command to the next, since relative and smooth
 * commands depend on them. Arcs are converted to cubic curves, and a fault in the text ends the
 * parse with a ValueError, so no partial path is returned.
 */
#include "document/path_data.h"

#include <QTransform>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "document/errors.h"

namespace maquetra {

namespace {

bool is_command_letter(QChar c) { return QStringLiteral("MmLlHhVvCcSsQqTtAaZz").contains(c); }

// Reads numbers, flags and command letters off the path text, in order.
class PathTokens {
 public:
  explicit PathTokens(const QString& data) : data_(data) {}

  // Commas count as blanks wherever they stand, so "1,2", "1 2" and "1 , 2" read alike.
  void skip_separators() {
    while (at_ < data_.size() && (data_[at_].isSpace() || data_[at_] == QLatin1Char(','))) ++at_;
  }
  bool done() {
    skip_separators();
    return at_ >= data_.size();
  }
  // The command letter at the current place, if there is one (it is then consumed).
  std::optional<QChar> command() {
    skip_separators();
    if (at_ < data_.size() && is_command_letter(data_[at_])) return data_[at_++];
    return std::nullopt;
  }
  // Tells the parser whether the current command repeats. It looks at one character and consumes
  // no part of the number, so a lone "-" passes here and is then refused by number().
  bool number_follows() {
    skip_separators();
    if (at_ >= data_.size()) return false;
    const QChar c = data_[at_];
    return c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('+') || c == QLatin1Char('.');
  }
  // Scans the longest run that forms a number and converts it. A sign or a second point ends the
  // run, so the compact "0.5.5-1" gives 0.5, 0.5 and -1 in three calls.
  double number() {
    skip_separators();
    const qsizetype start = at_;
    if (at_ < data_.size() && (data_[at_] == QLatin1Char('-') || data_[at_] == QLatin1Char('+'))) ++at_;
    bool digits = false;
    bool point = false;
    while (at_ < data_.size()) {
      const QChar c = data_[at_];
      if (c.isDigit()) {
        digits = true;
      } else if (c == QLatin1Char('.') && !point) {
        point = true;
      } else {
        break;
      }
      ++at_;
    }
    // The exponent is taken only when a digit follows it, with or without a sign. Otherwise the
    // reading place stays on the "e", which the next read then refuses.
    if (digits && at_ < data_.size() && (data_[at_] == QLatin1Char('e') || data_[at_] == QLatin1Char('E'))) {
      qsizetype exponent = at_ + 1;
      if (exponent < data_.size() && (data_[exponent] == QLatin1Char('-') || data_[exponent] == QLatin1Char('+')))
        ++exponent;
      if (exponent < data_.size() && data_[exponent].isDigit()) {
        at_ = exponent;
        while (at_ < data_.size() && data_[at_].isDigit()) ++at_;
      }
    }
    bool ok = false;
    // Without a digit ok stays false, so "-" or "." alone fails just like a missing number. Values
    // beyond the range of double are refused too, which keeps infinities out of the path.
    const double value = digits ? data_.mid(start, at_ - start).toDouble(&ok) : 0;
    if (!ok || !std::isfinite(value)) fail("a number was expected", start);
    return value;
  }
  // An arc flag: a single 0 or 1, which may stand right before the next number.
  bool flag() {
    // Reads one character, not a number: "0110" gives the flags 0 and 1 and leaves "10" for the
    // next coordinate.
    skip_separators();
    if (at_ < data_.size() && (data_[at_] == QLatin1Char('0') || data_[at_] == QLatin1Char('1')))
      return data_[at_++] == QLatin1Char('1');
    fail("an arc flag (0 or 1) was expected", at_);
  }
  // Positions are counted from 0 in the code and from 1 in the message.
  [[noreturn]] void fail(const char* what, qsizetype where) const {
    throw ValueError(std::string(what) + " at character " + std::to_string(where + 1));
  }
  qsizetype position() const { return at_; }

 private:
  // A reference, not a copy: the text must outlive the tokenizer.
  const QString& data_;
  qsizetype at_ = 0;
};

// An elliptical arc as cubic curves, by the endpoint-to-centre conversion of SVG.
void arc_to(QPainterPath& path, QPointF from, double rx, double ry, double rotation_degrees, bool large, bool sweep,
            QPointF to) {
  // Equal endpoints draw nothing. Returning here also keeps the denominator below from becoming
  // zero.
  if (from == to) return;
  rx = std::abs(rx);
  ry = std::abs(ry);
  // An ellipse without extent on one axis degenerates to a straight line; the divisions by rx and
  // ry below need both to be nonzero.
  if (rx == 0 || ry == 0) {
    path.lineTo(to);
    return;
  }
  const double phi = rotation_degrees * std::numbers::pi / 180.0;
  const double cos_phi = std::cos(phi);
  const double sin_phi = std::sin(phi);
  // Half the chord between the endpoints, turned into the ellipse's own axes. With the midpoint as
  // origin, the start lies at (x1, y1) and the end at (-x1, -y1).
  const double dx = (from.x() - to.x()) / 2;
  const double dy = (from.y() - to.y()) / 2;
  const double x1 = cos_phi * dx + sin_phi * dy;
  const double y1 = -sin_phi * dx + cos_phi * dy;
  // Above 1 the radii are too small to reach both endpoints and grow until they just do. From (0,
  // 0) to (4, 0) with radii of 1, x1 is -2 and lambda 4, so both radii become 2.
  const double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
  if (lambda > 1) {
    rx *= std::sqrt(lambda);
    ry *= std::sqrt(lambda);
  }
  const double numerator = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
  const double denominator = rx * rx * y1 * y1 + ry * ry * x1 * x1;
  // Enlarged radii make the numerator zero in theory, and rounding can push it slightly below; the
  // clamp keeps the square root from giving NaN.
  double factor = std::sqrt(std::max(0.0, numerator / denominator));
  // Two ellipses pass through both endpoints. The sign picks the centre for which the requested
  // size and direction of the arc agree.
  if (large == sweep) factor = -factor;
  const double cx1 = factor * rx * y1 / ry;
  const double cy1 = -factor * ry * x1 / rx;
  const double cx = cos_phi * cx1 - sin_phi * cy1 + (from.x() + to.x()) / 2;
  const double cy = sin_phi * cx1 + cos_phi * cy1 + (from.y() + to.y()) / 2;
  // The signed angle from vector u to vector v, between -pi and pi.
  const auto angle = [](double ux, double uy, double vx, double vy) {
    return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
  };
  const double start = angle(1, 0, (x1 - cx1) / rx, (y1 - cy1) / ry);
  double delta = angle((x1 - cx1) / rx, (y1 - cy1) / ry, (-x1 - cx1) / rx, (-y1 - cy1) / ry);
  // The sign of delta must match the sweep flag, so a wrong one goes the other way round: 90
  // degrees with sweep off becomes -270.
  if (!sweep && delta > 0) delta -= 2 * std::numbers::pi;
  if (sweep && delta < 0) delta += 2 * std::numbers::pi;

  // One cubic covers at most a quarter turn, where it stays very close to the ellipse: 270 degrees
  // take three.
  const int segments = static_cast<int>(std::ceil(std::abs(delta) / (std::numbers::pi / 2)));
  const double step = delta / segments;
  // Handle length for a unit circle, about 0.552 for a quarter turn. It takes the sign of step, so
  // the same control point formulas serve both directions.
  const double k = 4.0 / 3.0 * std::tan(step / 4);
  // Maps a point of the unit circle onto the ellipse: scaled by the radii, turned, then moved to
  // the centre.
  const auto point = [&](double scale_x, double scale_y) {
    const double px = rx * scale_x;
    const double py = ry * scale_y;
    return QPointF(cx + cos_phi * px - sin_phi * py, cy + sin_phi * px + cos_phi * py);
  };
  double theta = start;
  for (int i = 0; i < segments; ++i) {
    const double next = theta + step;
    const QPointF c1 = point(std::cos(theta) - k * std::sin(theta), std::sin(theta) + k * std::cos(theta));
    const QPointF c2 = point(std::cos(next) + k * std::sin(next), std::sin(next) - k * std::cos(next));
    // The last piece ends exactly on the given endpoint, so rounding leaves no gap before the next
    // command.
    const QPointF end = i + 1 == segments ? to : point(std::cos(next), std::sin(next));
    path.cubicTo(c1, c2, end);
    theta = next;
  }
}

}  // namespace

QPainterPath parse_path_data(const QString& data) {
  PathTokens tokens(data);
  QPainterPath path;
  QPointF current;
  QPointF subpath_start;
  QPointF last_control;  // the reflected control point of S and T
  QChar previous;
  int commands = 0;
  std::optional<QChar> command = tokens.command();
  // Blank text passes and gives an empty path; text starting with anything but a command letter
  // fails here.
  if (!tokens.done() && !command) tokens.fail("a path must start with a command", tokens.position());
  while (command) {
    const QChar letter = *command;
    const bool relative = letter.isLower();
    const QChar kind = letter.toUpper();
    if (commands == 0 && kind != QLatin1Char('M')) tokens.fail("a path must start with M", 0);
    // Reads x before y in separate statements, as the order of evaluating function arguments is
    // not fixed. A relative point is measured from current, which the curve commands replace only
    // with their last point, so their control points count from the curve's start.
    const auto point = [&] {
      const double x = tokens.number();
      const double y = tokens.number();
      return relative ? current + QPointF(x, y) : QPointF(x, y);
    };
    // A command letter is followed by one or more sets of arguments.
    bool first = true;
    do {
      // Counts sets of arguments, not letters: "L 1 1 2 2" is two commands.
      if (++commands > MAX_PATH_COMMANDS)
        throw ValueError("holds more than " + std::to_string(MAX_PATH_COMMANDS) + " commands");
      QChar effective = kind;
      if (kind == QLatin1Char('M') && !first) effective = QLatin1Char('L');  // M's extra points are lines
      if (effective == QLatin1Char('M')) {
        current = point();
        subpath_start = current;
        path.moveTo(current);
      } else if (effective == QLatin1Char('L')) {
        current = point();
        path.lineTo(current);
      } else if (effective == QLatin1Char('H')) {
        const double x = tokens.number();
        current.setX(relative ? current.x() + x : x);
        path.lineTo(current);
      } else if (effective == QLatin1Char('V')) {
        const double y = tokens.number();
        current.setY(relative ? current.y() + y : y);
        path.lineTo(current);
      } else if (effective == QLatin1Char('C')) {
        const QPointF c1 = point();
        const QPointF c2 = point();
        current = point();
        path.cubicTo(c1, c2, current);
        last_control = c2;
      } else if (effective == QLatin1Char('S')) {
        const bool smooth = previous == QLatin1Char('C') || previous == QLatin1Char('S');
        // The previous control point mirrored at the pen: with the pen at (4, 0) and the control
        // at (3, 1) it is (5, -1). After anything but C or S there is nothing to mirror, and the
        // pen position serves instead.
        const QPointF c1 = smooth ? 2 * current - last_control : current;
        const QPointF c2 = point();
        current = point();
        path.cubicTo(c1, c2, current);
        last_control = c2;
      } else if (effective == QLatin1Char('Q')) {
        const QPointF c = point();
        current = point();
        path.quadTo(c, current);
        last_control = c;
      } else if (effective == QLatin1Char('T')) {
        const bool smooth = previous == QLatin1Char('Q') || previous == QLatin1Char('T');
        const QPointF c = smooth ? 2 * current - last_control : current;
        current = point();
        path.quadTo(c, current);
        // Keeps the mirrored point, so that a chain of T commands goes on reflecting from one to
        // the next.
        last_control = c;
      } else if (effective == QLatin1Char('A')) {
        const double rx = tokens.number();
        const double ry = tokens.number();
        const double rotation = tokens.number();
        const bool large = tokens.flag();
        const bool sweep = tokens.flag();
        const QPointF to = point();
        arc_to(path, current, rx, ry, rotation, large, sweep, to);
        current = to;
      } else {  // Z
        path.closeSubpath();
        // The pen returns to the start of the subpath, from which a relative command after Z is
        // measured.
        current = subpath_start;
      }
      // Stored in upper case and after M's change to L, so the tests in S and T cover relative
      // commands as well.
      previous = effective;
      first = false;
    } while (kind != QLatin1Char('Z') && tokens.number_follows());
    command = tokens.command();
    if (!command && !tokens.done()) tokens.fail("a command or number was expected", tokens.position());
  }
  return path;
}

QPainterPath scaled_unit_path(const QPainterPath& unit_path, double width, double height) {
  // Scales each axis on its own: (0.5, 1) in a box of 200 by 80 becomes (100, 80).
  return QTransform::fromScale(width, height).map(unit_path);
}

}  // namespace maquetra
