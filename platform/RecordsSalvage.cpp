#include "platform/RecordsSalvage.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace rt::salvage {
namespace {

using Bytes = std::string_view;

std::uint32_t be16(Bytes b, std::size_t at) {
  return at + 2 <= b.size() ? (std::uint32_t(std::uint8_t(b[at])) << 8) | std::uint8_t(b[at + 1]) : 0;
}

std::uint32_t be32(Bytes b, std::size_t at) {
  if (at + 4 > b.size()) return 0;
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v = (v << 8) | std::uint8_t(b[at + i]);
  return v;
}

// SQLite's varint: big-endian groups of 7 bits, the ninth byte whole.
// False when it runs past `end`.
bool varint(Bytes b, std::size_t& at, std::size_t end, std::uint64_t& out) {
  out = 0;
  for (int i = 0; i < 9; ++i) {
    if (at >= end || at >= b.size()) return false;
    const auto c = std::uint8_t(b[at++]);
    if (i == 8) {
      out = (out << 8) | c;
      return true;
    }
    out = (out << 7) | (c & 0x7f);
    if (!(c & 0x80)) return true;
  }
  return true;
}

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return {std::istreambuf_iterator<char>(in), {}};
}

bool validPageSize(std::uint32_t size) { return size >= 512 && size <= 65536 && (size & (size - 1)) == 0; }

// The pages of the database: the last committed copy of each page in the
// WAL, else the file's own.
class Pages {
 public:
  explicit Pages(const std::string& path) : m_file(readAll(path)), m_wal(readAll(path + "-wal")) {
    const Bytes file(m_file);
    if (file.size() >= 100 && file.substr(0, 16) == Bytes("SQLite format 3\0", 16)) {
      std::uint32_t size = be16(file, 16);
      if (size == 1) size = 65536;
      if (validPageSize(size)) {
        m_pageSize = size;
        m_reserved = std::uint8_t(file[20]);
        m_headerValid = true;
      }
    }
    readWal();
    if (!m_pageSize) m_pageSize = 4096;  // the default, for a file whose header is gone
    if (m_reserved >= m_pageSize - 480) m_reserved = 0;
    m_count = static_cast<std::uint32_t>(m_file.size() / m_pageSize);
    for (const auto& [pgno, at] : m_walPages) m_count = std::max(m_count, pgno);
    // Pages past the database's own size (it shrank) hold nothing current:
    // the size is the last commit's in the WAL, else the header's when
    // the header says it is valid.
    std::uint32_t size = m_walSize;
    if (!size && m_headerValid && be32(file, 92) == be32(file, 24)) size = be32(file, 28);
    if (size) m_count = std::min(m_count, size);
  }

  [[nodiscard]] std::uint32_t count() const { return m_count; }
  [[nodiscard]] std::uint32_t usable() const { return m_pageSize - m_reserved; }
  // Page `pgno` (from 1), empty when there is none.
  [[nodiscard]] Bytes page(std::uint32_t pgno) const {
    if (pgno == 0) return {};
    if (auto it = m_walPages.find(pgno); it != m_walPages.end()) return Bytes(m_wal).substr(it->second, m_pageSize);
    const std::size_t at = std::size_t(pgno - 1) * m_pageSize;
    if (at + m_pageSize > m_file.size()) return {};
    return Bytes(m_file).substr(at, m_pageSize);
  }

 private:
  // Frames are checked as SQLite checks them: salts as in the header and
  // a running checksum; only frames up to the last commit frame count.
  void readWal() {
    const Bytes w(m_wal);
    if (w.size() < 32) return;
    const std::uint32_t magic = be32(w, 0);
    if (magic != 0x377f0682 && magic != 0x377f0683) return;
    const bool bigEndian = magic & 1;
    const std::uint32_t size = be32(w, 8);
    if (!validPageSize(size) || (m_pageSize && size != m_pageSize)) return;
    auto word = [&](std::size_t at) {
      if (bigEndian) return be32(w, at);
      std::uint32_t v = 0;
      for (int i = 3; i >= 0; --i) v = (v << 8) | std::uint8_t(w[at + i]);
      return v;
    };
    std::uint32_t s0 = 0, s1 = 0;
    auto sum = [&](std::size_t at, std::size_t n) {
      for (std::size_t i = 0; i + 8 <= n; i += 8) {
        s0 += word(at + i) + s1;
        s1 += word(at + i + 4) + s0;
      }
    };
    sum(0, 24);
    if (s0 != be32(w, 24) || s1 != be32(w, 28)) return;
    const std::uint32_t salt1 = be32(w, 16), salt2 = be32(w, 20);
    std::map<std::uint32_t, std::size_t> pending;
    for (std::size_t at = 32; at + 24 + size <= w.size(); at += 24 + size) {
      if (be32(w, at + 8) != salt1 || be32(w, at + 12) != salt2) break;
      sum(at, 8);
      sum(at + 24, size);
      if (s0 != be32(w, at + 16) || s1 != be32(w, at + 20)) break;
      const std::uint32_t pgno = be32(w, at);
      if (pgno == 0) break;
      pending[pgno] = at + 24;
      if (be32(w, at + 4) != 0) {  // a commit frame, with the database's size after it
        for (const auto& [p, off] : pending) m_walPages[p] = off;
        pending.clear();
        m_walSize = be32(w, at + 4);
      }
    }
    if (!m_walPages.empty()) m_pageSize = size;
    else m_walSize = 0;
  }

  std::string m_file, m_wal;
  std::uint32_t m_pageSize = 0, m_reserved = 0, m_count = 0, m_walSize = 0;
  bool m_headerValid = false;
  std::unordered_map<std::uint32_t, std::size_t> m_walPages;  // page -> offset of its data in m_wal
};

// Pages on the free list (trunk pages and the leaves they name); they may
// hold cells of rows deleted long ago.
std::set<std::uint32_t> freePages(const Pages& pages) {
  std::set<std::uint32_t> out;
  const Bytes first = pages.page(1);
  std::uint32_t trunk = be32(first, 32);
  while (trunk && trunk <= pages.count() && out.insert(trunk).second) {
    const Bytes t = pages.page(trunk);
    const std::uint32_t n = be32(t, 4);
    for (std::uint32_t i = 0; i < n && 8 + 4 * (i + 1) <= t.size(); ++i) out.insert(be32(t, 8 + 4 * i));
    trunk = be32(t, 0);
  }
  return out;
}

// The whole payload of a cell whose local part starts at `at`: the local
// bytes, then the overflow chain. False when the chain is broken.
bool payload(const Pages& pages, Bytes page, std::size_t at, std::uint64_t size, std::string& out) {
  const std::uint32_t u = pages.usable();
  const std::uint64_t maxLocal = (std::uint64_t(u - 12) * 64 / 255) - 23;
  const std::uint64_t minLocal = (std::uint64_t(u - 12) * 32 / 255) - 23;
  std::uint64_t local = size;
  if (size > maxLocal) {
    const std::uint64_t k = minLocal + (size - minLocal) % (u - 4);
    local = k <= maxLocal ? k : minLocal;
  }
  if (at + local > u || at + local > page.size()) return false;
  out.assign(page.substr(at, local));
  if (local == size) return true;
  std::uint32_t next = be32(page, at + local);
  std::set<std::uint32_t> seen;
  while (out.size() < size) {
    if (!next || next > pages.count() || !seen.insert(next).second) return false;
    const Bytes o = pages.page(next);
    if (o.size() < u) return false;
    const std::size_t take = std::min<std::uint64_t>(u - 4, size - out.size());
    out.append(o.substr(4, take));
    next = be32(o, 0);
  }
  return true;
}

// A record of exactly (text, text, blob).
bool parseRow(Bytes rec, Row& row) {
  std::size_t at = 0;
  std::uint64_t headerSize = 0;
  if (!varint(rec, at, rec.size(), headerSize) || headerSize > rec.size()) return false;
  std::uint64_t types[3];
  for (auto& t : types)
    if (!varint(rec, at, headerSize, t)) return false;
  if (at != headerSize) return false;
  if (types[0] < 13 || !(types[0] & 1) || types[1] < 13 || !(types[1] & 1) || types[2] < 12 || (types[2] & 1))
    return false;
  const std::uint64_t n0 = (types[0] - 13) / 2, n1 = (types[1] - 13) / 2, n2 = (types[2] - 12) / 2;
  if (headerSize + n0 + n1 + n2 != rec.size()) return false;
  std::size_t p = headerSize;
  row.record.assign(rec.substr(p, n0));
  p += n0;
  row.key.assign(rec.substr(p, n1));
  p += n1;
  row.value.assign(rec.substr(p, n2));
  return true;
}

}  // namespace

std::vector<Row> readRows(const std::string& path) {
  const Pages pages(path);
  const std::set<std::uint32_t> free = freePages(pages);
  const std::uint32_t u = pages.usable();
  std::vector<Row> rows;
  std::set<std::pair<std::string, std::string>> seen;
  std::string buf;
  for (std::uint32_t pgno = 1; pgno <= pages.count(); ++pgno) {
    if (free.count(pgno)) continue;
    const Bytes page = pages.page(pgno);
    if (page.size() < u) continue;
    const std::size_t head = pgno == 1 ? 100 : 0;
    const auto type = std::uint8_t(page[head]);
    if (type != 2 && type != 10) continue;  // index pages (interior and leaf) only
    const bool interior = type == 2;
    const std::size_t cellsAt = head + (interior ? 12 : 8);
    const std::uint32_t cells = be16(page, head + 3);
    for (std::uint32_t i = 0; i < cells && cellsAt + 2 * (i + 1) <= u; ++i) {
      std::size_t at = be16(page, cellsAt + 2 * i);
      if (at < cellsAt || at >= u) continue;
      if (interior) at += 4;  // the left child's page number
      std::uint64_t size = 0;
      if (!varint(page, at, u, size) || size > (std::uint64_t(1) << 31)) continue;
      Row row;
      if (!payload(pages, page, at, size, buf) || !parseRow(buf, row)) continue;
      if (seen.emplace(row.record, row.key).second) rows.push_back(std::move(row));
    }
  }
  return rows;
}

}  // namespace rt::salvage
