// Named records: values through a save and load, absent versus null, typed
// reads, clearing, damaged values and damaged database files, JSON form.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "Support.h"
#include "platform/Records.h"

namespace {

using cgtest::RecordsTest;
using rt::Record;
using rt::RecordStore;
using rt::Value;
namespace fs = std::filesystem;

// NaN is unequal to everything, itself included, so tests that use kNaN check it with std::isnan
// or through the equality of Value, not with a plain double comparison.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A list with holes: [1, <hole>, null, <hole>, "x"] (the last hole by growing).
Value listWithHoles() {
  Value l;
  // Writing past the end lengthens the list: the sizes go 1, 3, 5, and the skipped indexes 1 and 3
  // stay absent, while index 2 holds an explicit null.
  l.setAt(0, 1);
  l.setAt(2, nullptr);
  l.setAt(4, "x");
  l.list()->at(3) = Value();
  return l;
}

// The first store is closed before the second one opens, so everything compared below has been
// through the file and not just through memory.
TEST_F(RecordsTest, EveryKindOfValueSurvivesASaveAndLoad) {
  struct Case {
    std::string key;
    Value value;
  };
  Value nested;
  nested.set("inner", Value::Object{{"list", Value::List{Value::Object{{"deep", true}}, Value(), 3}}});
  nested.set("empty", Value::Object{});
  // The numbers include the largest finite double and the smallest subnormal one, where a lossy
  // text conversion would show. The text with a NUL is given its length of 3, since building it
  // from a plain literal would stop after "a". All keys are distinct, which the size check below
  // relies on.
  const std::vector<Case> cases = {
      {"true", true},
      {"false", false},
      {"zero", 0},
      {"negativeZero", -0.0},
      {"fraction", 0.1},
      {"huge", 1.7976931348623157e308},
      {"tiny", 5e-324},
      {"nan", kNaN},
      {"inf", kInf},
      {"minusInf", -kInf},
      {"text", "¡Año, niño! ñandú 🐢"},
      {"emptyText", ""},
      {"textWithNul", std::string("a\0b", 3)},
      {"null", nullptr},
      {"holes", listWithHoles()},
      {"emptyList", Value::List{}},
      {"nested", nested},
      {"quote ' and \" and ; DROP TABLE record_values; --", "key names are data"},
      {"", "empty key"},
  };
  // Pasted into a statement unescaped, this name would close the quoted text and delete the rows.
  // The record "other" is the witness: its "kept" would be gone too.
  const std::string name = "odd'); DELETE FROM record_values; --";
  {
    RecordStore store(m_db);
    ASSERT_TRUE(store.persistent());
    for (const auto& c : cases) store.record(name).set(c.key, c.value);
    store.record("other").set("kept", 7);
    EXPECT_TRUE(store.record(name).flush());
    EXPECT_TRUE(store.record("other").flush());
  }
  RecordStore store(m_db);
  const Record& r = store.record(name);
  EXPECT_EQ(r.data().size(), cases.size());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    ASSERT_TRUE(r.has(c.key));
    EXPECT_TRUE(r.get(c.key) == c.value);
  }
  // Since -0.0 == 0.0, equality alone can't show that the sign was kept. The default is 1, with a
  // clear sign bit, so a missing key fails here as well.
  EXPECT_TRUE(std::signbit(r.getNumber("negativeZero", 1)));
  EXPECT_TRUE(std::isnan(r.getNumber("nan", 0)));
  EXPECT_EQ(r.getNumber("minusInf", 0), -kInf);
  // Holes stay holes and null stays null.
  const Value& holes = r.get("holes");
  ASSERT_EQ(holes.list()->size(), 5U);
  EXPECT_TRUE(holes.at(1).isAbsent());
  EXPECT_TRUE(holes.at(2).isNull());
  EXPECT_TRUE(holes.at(3).isAbsent());
  EXPECT_EQ(r.get("nested").get("inner").get("list").at(0).get("deep").asBool(false), true);
  EXPECT_EQ(store.record("other").getNumber("kept", 0), 7);
  EXPECT_TRUE(m_log.lines().empty());
}

TEST_F(RecordsTest, AbsentAndNullAreDifferent) {
  {
    RecordStore store(m_db);
    Record& r = store.record("UserDetails");
    r.set("nulled", nullptr);
    r.set("gone", 5);
    r.set("gone", Value());  // setting absent removes the key
    // This goes around set(), which removes a key when given an absent value, and puts an absent
    // entry straight into the data. The flush must not turn it into a stored value.
    r.data()["alsoGone"] = Value();
    EXPECT_TRUE(r.flush());
  }
  RecordStore store(m_db);
  const Record& r = store.record("UserDetails");
  EXPECT_TRUE(r.has("nulled"));
  EXPECT_TRUE(r.get("nulled").isNull());
  for (const char* key : {"never", "gone", "alsoGone"}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(r.has(key));
    EXPECT_TRUE(r.get(key).isAbsent());
  }
  // Null and absent both read as the default, without complaint.
  EXPECT_EQ(r.getNumber("nulled", 4), 4);
  EXPECT_EQ(r.getText("never", "d"), "d");
  // The text holds just the one key, so neither of the removed keys came back as null or as an
  // empty entry.
  EXPECT_EQ(rt::toJson(r), R"({"nulled":null})");
  EXPECT_TRUE(m_log.lines().empty());
}

TEST_F(RecordsTest, FlushWritesChangesAndRemovalsAndOnlyWhatFlushed) {
  {
    RecordStore store(m_db);
    Record& r = store.record("game");
    r.set("a", 1);
    r.set("b", 2);
    r.set("c", 3);
    EXPECT_TRUE(r.unsaved());
    ASSERT_TRUE(r.flush());
    EXPECT_FALSE(r.unsaved());
    r.set("a", 10);
    r.remove("b");
    // Changes "c" in place, from the number 3 to an object, without calling set() on the record.
    // The flush has to notice edits made through data() too.
    r.data()["c"].set("now", "an object");
    ASSERT_TRUE(r.flush());
    // Changed after the last flush: the store saves it when it closes.
    r.set("late", true);
  }
  {
    RecordStore store(m_db);
    const Record& r = store.record("game");
    EXPECT_EQ(r.getNumber("a", 0), 10);
    EXPECT_FALSE(r.has("b"));
    EXPECT_EQ(r.getObject("c").at("now").asText(""), "an object");
    EXPECT_TRUE(r.getBool("late", false));
  }
  // The flush is what reaches the file: a second connection sees it at once.
  RecordStore writer(m_db);
  // The writer stays open while the reader loads the record, so the 11 can only come from the
  // flush and not from the save on closing.
  writer.record("game").set("a", 11);
  ASSERT_TRUE(writer.record("game").flush());
  RecordStore reader(m_db);
  EXPECT_EQ(reader.record("game").getNumber("a", 0), 11);
}

TEST_F(RecordsTest, ClearWipesTheWholeRecordOnly) {
  {
    RecordStore store(m_db);
    Record& r = store.record("onBoarding");
    r.set("seen", true);
    r.set("step", 3);
    store.record("ratingDone").set("done", true);
    // Both records need rows in the file first; otherwise clear() would only have to empty memory,
    // and the reload below would prove nothing.
    ASSERT_TRUE(store.flushAll());
    ASSERT_TRUE(r.clear());
    EXPECT_TRUE(r.data().empty());
    // Clearing leaves nothing pending: the emptied record already counts as saved, without a
    // flush() after it.
    EXPECT_FALSE(r.unsaved());
    r.set("afterClear", 1);  // a record is usable after it was cleared
  }
  RecordStore store(m_db);
  const Record& r = store.record("onBoarding");
  EXPECT_FALSE(r.has("seen"));
  EXPECT_FALSE(r.has("step"));
  EXPECT_EQ(r.getNumber("afterClear", 0), 1);
  EXPECT_TRUE(store.record("ratingDone").getBool("done", false));
}

// Reads don't convert between types. Where a conversion could pass for success the default differs
// from its result: "count" holds true, which would convert to 1, so the default is -1.
TEST_F(RecordsTest, WrongTypeReadsAsTheDefaultWithALogLine) {
  RecordStore store(m_db);
  Record& r = store.record("UMPStatus");
  r.set("flag", "yes");
  r.set("count", true);
  r.set("name", 12);
  r.set("list", Value::Object{});
  r.set("object", Value::List{1});
  r.set("fine", 2);
  EXPECT_EQ(r.getBool("flag", false), false);
  EXPECT_EQ(r.getNumber("count", -1), -1);
  EXPECT_EQ(r.getText("name", "def"), "def");
  EXPECT_TRUE(r.getList("list", {Value(9)}) == Value::List{Value(9)});
  EXPECT_TRUE(r.getObject("object").empty());
  EXPECT_EQ(r.getNumber("fine", 0), 2);
  for (const char* key : {"flag", "count", "name", "list", "object"}) {
    SCOPED_TRACE(key);
    // The key is matched with its quotes because "list" and "object" are also names of types,
    // which a message about another key may contain.
    EXPECT_EQ(m_log.count({"UMPStatus", std::string("\"") + key + "\""}), 1);
  }
  EXPECT_EQ(m_log.count({"\"flag\"", "holds text, not bool"}), 1);
  // Once per key until it is set again.
  m_log.clear();
  (void)r.getBool("flag", false);
  EXPECT_TRUE(m_log.lines().empty());
  // Setting the key makes it eligible for a report again, even though the new value has the wrong
  // type too. The message must name the new type, number, instead of text.
  r.set("flag", 0);
  (void)r.getBool("flag", false);
  EXPECT_EQ(m_log.count({"\"flag\"", "holds number, not bool"}), 1);
  // The value itself is untouched.
  EXPECT_EQ(r.get("name").asNumber(0), 12);
}

TEST_F(RecordsTest, AnUnreadableStoredValueLosesOnlyThatKey) {
  // Blobs that must not decode: wrong format byte, unknown tag, truncated
  // number, length past the end, trailing bytes, a hole as a whole value, an
  // object entry that is a hole, and stored text instead of a blob.
  const std::vector<std::string> bad = {
      "X'02 03'", "X'01 09'", "X'01 04 00 00'", "X'01 05 05 61'", "X'01 03 00'",
      "X'01 00'", "X'01 07 01 01 61 00'", "X''", "'plain text'", "X'01 06 FF FF FF FF FF FF FF FF FF 7F'",
  };
  for (const auto& blob : bad) {
    SCOPED_TRACE(blob);
    // Each blob starts from a new database. On the first pass there is no file yet, which
    // fs::remove accepts without an error.
    fs::remove(m_db);
    {
      RecordStore store(m_db);
      store.record("game").set("bad", "soon damaged");
      store.record("game").set("good", 1);
      // The same key in a second record shows that the loss is confined to the pair of record and
      // key, not to every row with that key.
      store.record("other").set("bad", 2);
      ASSERT_TRUE(store.flushAll());
    }
    std::string hex = blob;
    // The spaces are only there for reading; an SQLite blob literal allows none between its
    // digits, so X'02 03' is sent as X'0203'. The plain text case loses its space too but is still
    // text and not a blob.
    std::erase(hex, ' ');
    rawSql("UPDATE record_values SET value = " + hex + " WHERE record = 'game' AND key = 'bad'");
    m_log.clear();
    RecordStore store(m_db);
    Record& r = store.record("game");
    EXPECT_FALSE(r.has("bad"));
    EXPECT_EQ(r.getNumber("good", 0), 1);
    EXPECT_EQ(store.record("other").getNumber("bad", 0), 2);
    EXPECT_EQ(m_log.count({"\"game\"", "\"bad\"", "cannot be read"}), 1);
    // The next flush drops the damaged row, so it is reported only once.
    EXPECT_TRUE(r.flush());
    m_log.clear();
    // Opened while the first store still exists, so the silence is due to the flush having removed
    // the row, not to anything done on closing.
    RecordStore again(m_db);
    EXPECT_EQ(again.record("game").getNumber("good", 0), 1);
    EXPECT_TRUE(m_log.lines().empty());
  }
}

TEST_F(RecordsTest, AnUnusableDatabaseIsMovedAsideAndANewOneStarted) {
  struct Case {
    const char* what;
    std::function<void()> damage;
  };
  const std::vector<Case> cases = {
      {"garbage bytes",
       [this] {
         std::string junk;
         // A fixed pattern makes failures repeatable. It begins with a zero byte, whereas an
         // SQLite file begins with readable header text, and the largest product, about 39.6
         // million, fits an int.
         for (int i = 0; i < 5000; ++i) junk.push_back(static_cast<char>((i * 7919) % 251));
         writeFile(m_db, junk);
       }},
      {"a database of another program",
       [this] { rawSql("CREATE TABLE record_values(x); INSERT INTO record_values VALUES (1)"); }},
      {"damaged pages past the header",
       [this] {
         {
           RecordStore store(m_db);
           for (int i = 0; i < 400; ++i) store.record("r" + std::to_string(i)).set("k", std::string(200, 'v'));
         }
         std::string bytes = readFile(m_db);
         ASSERT_GT(bytes.size(), 20000U);
         // The first 4096 bytes, header included, stay intact, so looking at the start of the file
         // is not enough to find this damage.
         for (std::size_t i = 4096; i < 20000; ++i) bytes[i] = static_cast<char>(0xA5 ^ (i & 0xff));
         writeFile(m_db, bytes);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Also removes the copies moved aside by the previous case, so the search for the kept file
    // below can't be satisfied by an older one.
    for (const auto& f : filesStarting("records.db")) fs::remove(m_dir / f);
    c.damage();
    const std::string before = readFile(m_db);
    m_log.clear();
    {
      RecordStore store(m_db);
      EXPECT_TRUE(store.persistent());
      EXPECT_EQ(m_log.count({"not a usable database", "moved it to", ".corrupt-"}), 1);
      Record& r = store.record("UserDetails");
      r.set("fresh", true);
      EXPECT_TRUE(r.flush());
    }
    // Kept byte for byte under the new name.
    const auto aside = filesStarting("records.db.corrupt-");
    ASSERT_FALSE(aside.empty());
    bool found = false;
    // More than one file can carry the prefix, so the loop looks for any that equals the damaged
    // bytes, leaving out the -wal, which is a separate file with its own content.
    for (const auto& a : aside) found = found || (a.find("-wal") == std::string::npos && readFile(m_dir / a) == before);
    EXPECT_TRUE(found);
    // Nothing empty beside it: an -wal that held nothing is not kept.
    for (const auto& a : aside) EXPECT_GT(fs::file_size(m_dir / a), 0U) << a;
    // The new database is a good one.
    m_log.clear();
    RecordStore store(m_db);
    EXPECT_TRUE(store.record("UserDetails").getBool("fresh", false));
    EXPECT_TRUE(m_log.lines().empty());
  }
}

TEST_F(RecordsTest, RowsThatStillReadAreCopiedFromAMovedDatabase) {
  constexpr int kCount = 400;
  // The number at the front makes each value unique: 7 gives "7" and then 200 times v. A row
  // salvaged under the wrong record would therefore fail the comparison.
  auto valueOf = [](int i) { return std::to_string(i) + std::string(200, 'v'); };
  {
    RecordStore store(m_db);
    for (int i = 0; i < kCount; ++i) store.record("r" + std::to_string(i)).set("k", valueOf(i));
  }
  // Spoil the last page only; the pages before it still read.
  std::string bytes = readFile(m_db);
  // With more than eight pages of 4096 bytes, spoiling one costs a small share of the rows, which
  // the bound of one half below depends on.
  ASSERT_GT(bytes.size(), 8 * 4096U);
  for (std::size_t i = bytes.size() - 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 31);
  writeFile(m_db, bytes);

  RecordStore store(m_db);
  EXPECT_EQ(m_log.count({"not a usable database", "moved it to"}), 1);
  EXPECT_EQ(m_log.count({"copied", "values that still read"}), 1);
  int back = 0;
  for (int i = 0; i < kCount; ++i) {
    const Record& r = store.record("r" + std::to_string(i));
    if (!r.has("k")) continue;
    ++back;
    EXPECT_EQ(r.getText("k"), valueOf(i));
  }
  // Over 200 of the 400 must return, so the salvage did work, but not all of them, so the spoiled
  // page really held values.
  EXPECT_GT(back, kCount / 2);
  EXPECT_LT(back, kCount);
}

TEST_F(RecordsTest, WithoutADatabaseRecordsWorkInMemoryAndFlushSaysSo) {
  // A file where the folder of the database should be: no database can be made.
  writeFile(m_dir / "storage", "not a folder");
  const std::string db = (m_dir / "storage" / "records.db").string();
  RecordStore store(db);
  EXPECT_FALSE(store.persistent());
  EXPECT_EQ(m_log.count({"cannot write", "kept in memory"}), 1);
  Record& r = store.record("game");
  r.set("a", 1);
  EXPECT_FALSE(r.flush());
  // The second attempt fails like the first, yet the log count below stays at one: the return
  // value reports each failure, the log does not repeat it.
  EXPECT_FALSE(r.flush());
  EXPECT_EQ(r.getNumber("a", 0), 1);
  EXPECT_EQ(m_log.count({"not saved"}), 1);
  EXPECT_EQ(readFile(m_dir / "storage"), "not a folder");
}

TEST_F(RecordsTest, JsonFormOfARecord) {
  RecordStore store(m_db);
  Record& r = store.record("UserDetails");
  // JSON has no literal for NaN or the infinities, so they are expected as strings. Holes in a
  // list are expected as null to keep later items at their index, and keys come out sorted,
  // whatever the order they were set in.
  r.set("version", kNaN);
  r.set("up", kInf);
  r.set("down", -kInf);
  r.set("level", 3);
  r.set("half", 0.5);
  r.set("name", "Ña \"q\"");
  r.set("list", listWithHoles());
  r.set("obj", Value::Object{{"b", false}, {"a", nullptr}});
  EXPECT_EQ(rt::toJson(r),
            R"({"down":"-Infinity","half":0.5,"level":3,"list":[1,null,null,null,"x"],"name":"Ña \"q\"",)"
            R"("obj":{"a":null,"b":false},"up":"Infinity","version":"NaN"})");
  EXPECT_EQ(rt::toJson(store.record("never written")), "{}");
}

TEST_F(RecordsTest, ProcessWideStoreCachesRecords) {
  RecordStore::resetInstance(m_db);
  Record& a = rt::records("UserDetails");
  EXPECT_EQ(&a, &rt::records("UserDetails"));
  EXPECT_EQ(RecordStore::instance().path(), m_db);
  a.set("n", 1);
  // The record is looked up afresh after this instead of through the earlier reference, which
  // belongs to the store just replaced, so the 1 must have come from the file.
  RecordStore::resetInstance(m_db);  // closing saves the unsaved change
  EXPECT_EQ(rt::records("UserDetails").getNumber("n", 0), 1);
  // Points the process-wide store away from this test's database before TearDown drops the folder.
  RecordStore::resetInstance();
}

}  // namespace
