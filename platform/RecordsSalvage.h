#pragma once
#include <string>
#include <vector>

namespace rt::salvage {

// One row of the records table as found in a database file.
struct Row {
  std::string record, key, value;
};

// Every row of the records table that can still be read from the database
// file at `path` and its "-wal" file, read page by page without SQLite's
// tree walk: a damaged page loses the rows it holds and nothing else. Pages
// come from the last committed copy in the write-ahead log when it has one
// (frames past the last commit or with a wrong checksum are ignored, as
// SQLite would), else from the file; pages on the free list are skipped.
// A row is a cell of three columns, two texts and a blob, in an index page
// (the table is WITHOUT ROWID); its value still has to be decoded by the
// caller. When a key appears twice the first one read wins.
std::vector<Row> readRows(const std::string& path);

}  // namespace rt::salvage
