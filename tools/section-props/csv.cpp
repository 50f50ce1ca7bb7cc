#include "tools/section-props/csv.h"

#include <algorithm>
#include <string>

namespace csv {

namespace {

constexpr int kEnd = -1;
// 64 KiB: large enough that the stream is asked rarely, small enough to stay
// in the cache with the record being built.
constexpr std::size_t kChunkBytes = std::size_t{1} << 16;

}  // namespace

RecordReader::RecordReader(std::istream& in, const Dialect& dialect)
    : in_(&in), chunk_(kChunkBytes), dialect_(dialect) {}

RecordReader::RecordReader(std::string_view bytes, const Dialect& dialect)
    : pos_(bytes.data()), end_(bytes.data() + bytes.size()), dialect_(dialect) {}

std::streamsize RecordReader::SafeRead(char* into, std::streamsize most) {
  if (in_ == nullptr) return 0;
  // Takes what the stream has ready, at least one byte, so that a row that
  // arrives through a pipe is answered without waiting for a full chunk.
  try {
    std::streambuf& buffer = *in_->rdbuf();
    if (buffer.sgetc() == std::streambuf::traits_type::eof()) return 0;
    const std::streamsize wanted = std::clamp<std::streamsize>(buffer.in_avail(), 1, most);
    return buffer.sgetn(into, wanted);
  } catch (...) {
    // A file buffer reports a failed read by throwing.
    inputFailed_ = true;
    in_ = nullptr;
    return 0;
  }
}

bool RecordReader::Refill() {
  const std::streamsize got = SafeRead(chunk_.data(), static_cast<std::streamsize>(chunk_.size()));
  if (got == 0) return false;
  pos_ = chunk_.data();
  end_ = pos_ + got;
  return true;
}

int RecordReader::Get() {
  if (pos_ == end_ && !Refill()) return kEnd;
  return static_cast<unsigned char>(*pos_++);
}

int RecordReader::Peek() {
  if (pos_ == end_ && !Refill()) return kEnd;
  return static_cast<unsigned char>(*pos_);
}

void RecordReader::DropBom() {
  static constexpr std::string_view kBom = "\xEF\xBB\xBF";
  const auto ahead = [this] { return std::string_view(pos_, static_cast<std::size_t>(end_ - pos_)); };
  if (in_ != nullptr) {
    // A pipe may hand the mark over in pieces: while what has come is a
    // part of it, ask for more, behind it in the same chunk.
    Refill();
    while (in_ != nullptr && ahead().size() < kBom.size() && !ahead().empty() &&
           kBom.starts_with(ahead())) {
      char* const at = chunk_.data() + ahead().size();
      const std::streamsize got = SafeRead(at, 1);
      if (got == 0) break;
      end_ = at + got;
    }
  }
  if (ahead().starts_with(kBom)) {
    pos_ += kBom.size();
    bomDropped_ = true;
  }
}

bool RecordReader::Next(Record& record) {
  record.cells.clear();
  record.malformed.clear();
  if (!started_) {
    started_ = true;
    DropBom();
  }

  // Blank lines are no records.
  int c = Get();
  while (c == '\n' || c == '\r') {
    if (c == '\r' && Peek() == '\n') Get();
    ++line_;
    c = Get();
  }
  if (c == kEnd) return false;
  record.line = line_;

  enum class State { CellStart, Unquoted, Quoted, AfterQuote };
  State state = State::CellStart;
  std::size_t bytes = 0;
  bool tooLong = false;
  std::size_t cells = 1;  // counted on, also when a record too long keeps none
  std::string* cell = &record.cells.emplace_back();
  const char delimiter = dialect_.delimiter;

  const auto fail = [&record](const std::string& reason) {
    if (record.malformed.empty()) record.malformed = reason;
  };
  const auto cellNumber = [&cells] { return std::to_string(cells); };
  const auto finish = [&] {
    if (!record.malformed.empty()) record.cells.clear();
    return true;
  };

  for (;; c = Get()) {
    if (c == kEnd) {
      // An open quote is the first thing to mend, whatever else went wrong.
      if (state == State::Quoted)
        record.malformed = "the quoted cell " + cellNumber() + " is not closed before the end of the input";
      return finish();
    }
    // Every byte counts but the line end that ends the record, so that not
    // even a quoted cell of line ends can grow without bound.
    const bool terminator = state != State::Quoted && (c == '\n' || c == '\r');
    if (!terminator && ++bytes > dialect_.maxRecordBytes && !tooLong) {
      tooLong = true;
      fail("the record is longer than " + std::to_string(dialect_.maxRecordBytes) + " bytes");
    }
    const char ch = static_cast<char>(c);

    if (state == State::Quoted) {
      if (ch == '"') {
        if (Peek() == '"') {
          Get();
          if (!tooLong) *cell += '"';
        } else {
          state = State::AfterQuote;
        }
        continue;
      }
      if (ch == '\n' || (ch == '\r' && Peek() != '\n')) ++line_;
      if (!tooLong) *cell += ch;
      continue;
    }

    if (ch == '\n' || ch == '\r') {
      if (ch == '\r' && Peek() == '\n') Get();
      ++line_;
      return finish();
    }
    if (ch == delimiter) {
      ++cells;
      if (!tooLong) cell = &record.cells.emplace_back();
      state = State::CellStart;
      continue;
    }
    if (state == State::AfterQuote) {
      fail("text after the closing quote of cell " + cellNumber());
      state = State::Unquoted;
      continue;
    }
    if (state == State::CellStart && ch == '"') {
      state = State::Quoted;
      continue;
    }
    state = State::Unquoted;
    if (!tooLong) *cell += ch;
    // The rest of the unquoted cell that this chunk holds, taken at once:
    // every byte up to the next delimiter or line end is the cell's.
    const char* runEnd = pos_;
    while (runEnd != end_ && *runEnd != delimiter && *runEnd != '\n' && *runEnd != '\r') ++runEnd;
    if (runEnd != pos_) {
      const auto run = static_cast<std::size_t>(runEnd - pos_);
      bytes += run;
      if (bytes > dialect_.maxRecordBytes && !tooLong) {
        tooLong = true;
        fail("the record is longer than " + std::to_string(dialect_.maxRecordBytes) + " bytes");
      }
      if (!tooLong) cell->append(pos_, run);
      pos_ = runEnd;
    }
  }
}

void ReadRecords(std::string_view bytes, const Dialect& dialect,
                 const std::function<void(const Record&)>& onRecord) {
  RecordReader reader(bytes, dialect);
  Record record;
  while (reader.Next(record)) onRecord(record);
}

void WriteCell(std::string& line, std::string_view cell, char delimiter) {
  const auto special = [delimiter](char ch) { return ch == delimiter || ch == '"' || ch == '\r' || ch == '\n'; };
  // A cell that begins with a byte order mark is quoted too: as the first
  // cell of a file, a reader would drop those bytes.
  const bool byteOrderMark = cell.substr(0, 3) == "\xEF\xBB\xBF";
  if (!byteOrderMark && std::none_of(cell.begin(), cell.end(), special)) {
    line += cell;
    return;
  }
  line += '"';
  for (const char ch : cell) {
    if (ch == '"') line += '"';
    line += ch;
  }
  line += '"';
}

}  // namespace csv
