#include "tools/section-props/csv.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <system_error>

namespace csv {

namespace {

constexpr int kEnd = -1;
// 64 KiB: large enough that the stream is asked rarely, small enough to stay
// in the cache with the record being read.
constexpr std::size_t kChunkBytes = std::size_t{1} << 16;
// Less room than this behind the unread bytes, and they are moved to the
// front of the buffer (or the buffer grows) before the next read.
constexpr std::size_t kLeastRead = std::size_t{1} << 12;

constexpr std::string_view kBom = "\xEF\xBB\xBF";

const char* Find(const char* from, const char* to, char byte) {
  return static_cast<const char*>(std::memchr(from, byte, static_cast<std::size_t>(to - from)));
}

std::string TooLong(std::size_t limit) { return "the record is longer than " + std::to_string(limit) + " bytes"; }

}  // namespace

RecordReader::RecordReader(std::istream& in, const Dialect& dialect)
    : in_(&in), buffer_(kChunkBytes), dialect_(dialect) {
  ClassifyBytes();
}

RecordReader::RecordReader(std::string_view bytes, const Dialect& dialect)
    : bytes_(bytes), buffer_(std::min(kChunkBytes, std::max(bytes.size(), kLeastRead))), dialect_(dialect) {
  ClassifyBytes();
}

void RecordReader::ClassifyBytes() {
  kinds_.fill(ByteKind::Plain);
  for (const char special : {'"', '\r', kBom[0]}) kinds_[static_cast<unsigned char>(special)] = ByteKind::Special;
  kinds_[static_cast<unsigned char>(dialect_.delimiter)] = ByteKind::Delimiter;
}

std::size_t RecordReader::Read(char* into, std::size_t most) {
  if (exhausted_) return 0;
  if (in_ == nullptr) {
    const std::size_t n = std::min(most, bytes_.size());
    std::memcpy(into, bytes_.data(), n);
    bytes_.remove_prefix(n);
    exhausted_ = bytes_.empty() && n == 0;
    bytesRead_ += n;
    return n;
  }
  try {
    std::streambuf& buffer = *in_->rdbuf();
    if (beforeWaiting_ && buffer.in_avail() <= 0) beforeWaiting_();
    if (buffer.sgetc() == std::streambuf::traits_type::eof()) {
      exhausted_ = true;
      return 0;
    }
    const auto wanted = static_cast<std::size_t>(
        std::clamp<std::streamsize>(buffer.in_avail(), 1, static_cast<std::streamsize>(most)));
    const auto n = static_cast<std::size_t>(buffer.sgetn(into, static_cast<std::streamsize>(wanted)));
    bytesRead_ += n;
    return n;
  } catch (const std::system_error& failure) {
    // A file buffer reports a failed read by throwing, with the system's
    // error code (EIO, EISDIR, ...).
    const std::error_code code = failure.code();
    if (code.value() != 0 &&
        (code.category() == std::generic_category() || code.category() == std::system_category()))
      failure_ = code.message();
  } catch (...) {
  }
  inputFailed_ = true;
  exhausted_ = true;
  return 0;
}

bool RecordReader::Fill() {
  if (exhausted_) return false;
  if (begin_ == end_) begin_ = end_ = 0;
  if (buffer_.size() - end_ < kLeastRead) {
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
    // Only a record of up to the limit is ever kept whole, so the buffer
    // grows to about twice the limit at most.
    if (buffer_.size() - end_ < kLeastRead) buffer_.resize(2 * buffer_.size());
  }
  const std::size_t got = Read(buffer_.data() + end_, buffer_.size() - end_);
  end_ += got;
  return got != 0;
}

void RecordReader::DropBom() {
  // A pipe may hand the mark over in pieces: while what has come is a part
  // of it, ask for more.
  const auto ahead = [this] { return std::string_view(buffer_.data() + begin_, end_ - begin_); };
  while (ahead().size() < kBom.size() && kBom.starts_with(ahead()) && Fill()) {
  }
  if (ahead().starts_with(kBom)) {
    begin_ += kBom.size();
    bomDropped_ = true;
  }
}

bool RecordReader::Next(Record& record) {
  const bool got = Next(scratch_);
  record.line = scratch_.line;
  record.cells.assign(scratch_.cells.begin(), scratch_.cells.end());
  record.malformed = scratch_.malformed;
  return got;
}

bool RecordReader::Next(RecordView& record) {
  record.line = 0;
  record.cells.clear();
  record.malformed.clear();
  record.verbatim = {};
  if (!started_) {
    started_ = true;
    DropBom();
  }

  // Blank lines are no records.
  for (;;) {
    if (begin_ == end_ && !Fill()) return false;
    const char c = buffer_[begin_];
    const bool secondHalfOfCrLf = afterCr_ && c == '\n';
    afterCr_ = false;
    if (c != '\n' && c != '\r') break;
    ++begin_;
    if (secondHalfOfCrLf) continue;
    ++line_;
    afterCr_ = c == '\r';
  }
  record.line = line_;
  endedWithoutLineEnd_ = false;

  // The line end, searched in what the buffer holds, and more read until it
  // has come. A lone CR or a quote on the way, and the record is read byte
  // by byte instead.
  std::size_t searched = 0;  // bytes from begin_ known to hold no LF
  std::size_t length;        // the bytes of the line, its line end not
  bool lineEnd;
  for (;;) {
    const char* const first = buffer_.data() + begin_;
    const char* const last = buffer_.data() + end_;
    if (const char* lf = Find(first + searched, last, '\n')) {
      length = static_cast<std::size_t>(lf - first);
      lineEnd = true;
      break;
    }
    // Before waiting for more input: a CR may end this record already.
    if (Find(first + searched, last, '\r') != nullptr || Find(first + searched, last, '"') != nullptr ||
        static_cast<std::size_t>(last - first) > dialect_.maxRecordBytes)
      return NextByBytes(record);
    searched = static_cast<std::size_t>(last - first);
    if (!Fill()) {
      if (inputFailed_) return false;
      length = searched;
      lineEnd = false;
      endedWithoutLineEnd_ = true;
      break;
    }
  }
  const char* const first = buffer_.data() + begin_;
  const std::size_t consumed = length + (lineEnd ? 1 : 0);
  if (lineEnd && length > 0 && first[length - 1] == '\r') --length;  // CRLF
  const char* const last = first + length;
  if (length > dialect_.maxRecordBytes) {
    // Its quotes are still followed: the next record starts where it should.
    if (Find(first, last, '"') != nullptr || Find(first, last, '\r') != nullptr) return NextByBytes(record);
    begin_ += consumed;
    if (lineEnd) ++line_;
    record.malformed = TooLong(dialect_.maxRecordBytes);
    return true;
  }

  // One pass over the line: the cells, split at the delimiters, and whether
  // a quote, a lone CR or the first byte of a byte order mark is among them.
  const char* cell = first;
  bool special = false;
  for (const char* at = first; at != last; ++at) {
    const ByteKind kind = kinds_[static_cast<unsigned char>(*at)];
    if (kind == ByteKind::Delimiter) {
      record.cells.emplace_back(cell, static_cast<std::size_t>(at - cell));
      cell = at + 1;
    } else if (kind == ByteKind::Special) {
      special = true;
    }
  }
  record.cells.emplace_back(cell, static_cast<std::size_t>(last - cell));
  if (special) {
    if (Find(first, last, '"') != nullptr || Find(first, last, '\r') != nullptr) {
      record.cells.clear();
      return NextByBytes(record);
    }
  }
  begin_ += consumed;
  if (lineEnd) ++line_;
  // A cell that begins with a byte order mark is written back quoted.
  const bool mark = special && std::any_of(record.cells.begin(), record.cells.end(),
                                           [](std::string_view c) { return c.starts_with(kBom); });
  if (!mark) record.verbatim = std::string_view(first, length);
  return true;
}

// The record from begin_ on, one byte at a time: quoted cells (unquoted in
// place, into the bytes they were read from), lone CRs, records beyond the
// limit.
bool RecordReader::NextByBytes(RecordView& record) {
  // Offsets from begin_, which stay valid when Fill moves the bytes: `read`
  // is the next byte to read, `kept` the end of the cells' bytes so far.
  std::size_t read = 0;
  std::size_t kept = 0;
  std::size_t cellStart = 0;
  spans_.clear();

  enum class State { CellStart, Unquoted, Quoted, AfterQuote };
  State state = State::CellStart;
  std::size_t bytes = 0;
  bool tooLong = false;
  std::size_t cells = 1;  // counted on, also when a record too long keeps none

  const auto more = [&] {
    if (begin_ + read != end_) return true;
    if (tooLong) {
      // Nothing of the record is kept: let Fill reuse the space.
      begin_ += read;
      read = kept = cellStart = 0;
    }
    return Fill();
  };
  const auto next = [&]() -> int {
    if (!more()) return kEnd;
    return static_cast<unsigned char>(buffer_[begin_ + read++]);
  };
  const auto peek = [&]() -> int {
    if (!more()) return kEnd;
    return static_cast<unsigned char>(buffer_[begin_ + read]);
  };
  const auto keep = [&](char ch) {
    if (!tooLong) buffer_[begin_ + kept++] = ch;
  };
  const auto fail = [&record](const std::string& reason) {
    if (record.malformed.empty()) record.malformed = reason;
  };
  const auto count = [&] {
    if (++bytes > dialect_.maxRecordBytes && !tooLong) {
      tooLong = true;
      fail(TooLong(dialect_.maxRecordBytes));
    }
  };
  const auto endCell = [&] {
    if (!tooLong) spans_.emplace_back(cellStart, kept - cellStart);
    cellStart = kept;
  };
  const char delimiter = dialect_.delimiter;

  for (;;) {
    const int c = next();
    if (c == kEnd) {
      if (inputFailed_) return false;
      // An open quote is the first thing to mend, whatever else went wrong.
      if (state == State::Quoted)
        record.malformed =
            "the quoted cell " + std::to_string(cells) + " is not closed before the end of the input";
      else
        endedWithoutLineEnd_ = true;
      break;
    }
    const char ch = static_cast<char>(c);
    // Every byte counts but the line end that ends the record, so that not
    // even a quoted cell of line ends can grow without bound.
    const bool terminator = state != State::Quoted && (ch == '\n' || ch == '\r');
    if (!terminator) count();

    if (state == State::Quoted) {
      if (ch == '"') {
        const int after = peek();
        if (after == kEnd && inputFailed_) return false;
        if (after == '"') {
          next();
          count();
          keep('"');
        } else {
          state = State::AfterQuote;
        }
        continue;
      }
      if (ch == '\r') {
        const int after = peek();
        if (after == kEnd && inputFailed_) return false;
        if (after != '\n') ++line_;
      }
      if (ch == '\n') ++line_;
      keep(ch);
      continue;
    }

    if (terminator) {
      // The LF of a CRLF is taken with the next call, so that a record ended
      // by a CR is answered without waiting for the byte after it.
      ++line_;
      afterCr_ = ch == '\r';
      break;
    }
    if (ch == delimiter) {
      ++cells;
      endCell();
      state = State::CellStart;
      continue;
    }
    if (state == State::AfterQuote) {
      fail("text after the closing quote of cell " + std::to_string(cells));
      state = State::Unquoted;
      continue;
    }
    if (state == State::CellStart && ch == '"') {
      state = State::Quoted;
      continue;
    }
    state = State::Unquoted;
    keep(ch);
  }

  if (record.malformed.empty()) {
    endCell();
    const char* const first = buffer_.data() + begin_;
    for (const auto& [offset, size] : spans_) record.cells.emplace_back(first + offset, size);
  }
  begin_ += read;
  return true;
}

void ReadRecords(std::string_view bytes, const Dialect& dialect,
                 const std::function<void(const Record&)>& onRecord) {
  RecordReader reader(bytes, dialect);
  Record record;
  while (reader.Next(record)) onRecord(record);
}

void WriteRecord(std::string& line, const RecordView& record, char delimiter) {
  if (!record.verbatim.empty()) {
    line += record.verbatim;
    return;
  }
  for (std::size_t k = 0; k < record.cells.size(); ++k) {
    if (k > 0) line += delimiter;
    WriteCell(line, record.cells[k], delimiter);
  }
}

void WriteCell(std::string& line, std::string_view cell, char delimiter) {
  const auto special = [delimiter](char ch) { return ch == delimiter || ch == '"' || ch == '\r' || ch == '\n'; };
  // A cell that begins with a byte order mark is quoted too: as the first
  // cell of a file, a reader would drop those bytes.
  const bool byteOrderMark = cell.starts_with(kBom);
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
