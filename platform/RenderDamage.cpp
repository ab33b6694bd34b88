#include "platform/RenderDamage.h"

#include <algorithm>

namespace rt::render {

// Adds a damaged rectangle: it joins every one it overlaps, and one it lies
// near when the union covers little more than the two (each rectangle is a
// pass over the frame's draws).
void DamageTracker::add(PixelRect r, const PixelRect& full) {
  r = intersect(r, full);
  if (r.empty()) return;
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < m_damage.size(); ++i) {
      const PixelRect u = unite(m_damage[i], r);
      const double both = pixelsIn(m_damage[i]) + pixelsIn(r);
      if (overlaps(m_damage[i], r) || pixelsIn(u) <= both + std::max(4096.0, both / 4)) {
        r = u;
        m_damage.erase(m_damage.begin() + static_cast<std::ptrdiff_t>(i));
        joined = true;
        break;
      }
    }
  }
  m_damage.push_back(r);
}

bool DamageTracker::find(const std::vector<Op>& ops, const PixelRect& full) {
  const double screen = pixelsIn(full);
  m_damage.clear();
  m_lastIndex.clear();
  for (std::uint32_t i = 0; i < m_lastDrawn.size(); ++i) m_lastIndex.emplace_back(m_lastDrawn[i].key, i);
  std::sort(m_lastIndex.begin(), m_lastIndex.end());
  m_matched.assign(m_lastDrawn.size(), 0);
  // Each draw takes the first unused equal draw of the last frame after the
  // one the previous draw took, so the draws that stayed keep their order.
  std::int64_t after = -1;
  for (const Op& op : ops) {
    if (op.count == 0) continue;
    const auto it = std::lower_bound(m_lastIndex.begin(), m_lastIndex.end(),
                                     std::pair<std::uint64_t, std::uint32_t>{op.key, static_cast<std::uint32_t>(after + 1)});
    if (it != m_lastIndex.end() && it->first == op.key) {
      m_matched[it->second] = 1;
      after = it->second;
    } else {
      add(op.box, full);
    }
  }
  for (std::size_t j = 0; j < m_lastDrawn.size(); ++j)
    if (!m_matched[j]) add(m_lastDrawn[j].box, full);
  // A picture scaled into a damaged rectangle is sampled from where its
  // clipped part starts, so one cut by the rectangle would come out a
  // fraction of a pixel off: the rectangle takes in every picture it touches.
  for (int round = 0; round < 16; ++round) {
    bool grew = false;
    for (const Op& op : ops) {
      if (!op.tex || op.count == 0) continue;
      for (const PixelRect& d : m_damage)
        if (overlaps(op.box, d) && !inside(op.box, d)) {
          add(op.box, full);
          grew = true;
          break;
        }
    }
    if (!grew) break;
    if (round == 15) return false;
  }
  // Few rectangles: each one is a pass over the frame's draws.
  while (m_damage.size() > 8) {
    std::size_t bi = 0, bj = 1;
    double best = 1e300;
    for (std::size_t i = 0; i < m_damage.size(); ++i)
      for (std::size_t j = i + 1; j < m_damage.size(); ++j) {
        const double grow = pixelsIn(unite(m_damage[i], m_damage[j])) - pixelsIn(m_damage[i]) - pixelsIn(m_damage[j]);
        if (grow < best) best = grow, bi = i, bj = j;
      }
    const PixelRect u = unite(m_damage[bi], m_damage[bj]);
    m_damage.erase(m_damage.begin() + static_cast<std::ptrdiff_t>(bj));
    m_damage.erase(m_damage.begin() + static_cast<std::ptrdiff_t>(bi));
    add(u, full);
  }
  double area = 0;
  for (const PixelRect& d : m_damage) area += pixelsIn(d);
  return area < screen * 0.9;
}

void DamageTracker::remember(const std::vector<Op>& ops) {
  m_lastDrawn.clear();
  for (const Op& op : ops)
    if (op.count > 0) m_lastDrawn.push_back({op.key, op.box});
}

}  // namespace rt::render
