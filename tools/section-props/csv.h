#pragma once
// CSV records (RFC 4180), read as a stream: one record at a time, so that a
// table of any length passes through in flat memory.
//
// The dialect, and what this reader does beyond the RFC:
// - Cells are split by the delimiter ("," unless told otherwise). A cell that
//   begins with a double quote is quoted: it runs to the next lone quote, and
//   may hold the delimiter, CR and LF; a doubled quote inside it stands for
//   one quote. Every other cell is taken byte for byte, blanks included; a
//   quote inside such a cell is an ordinary character.
//     a,"b,c",""""  -> [a] [b,c] ["]        a, b ,  -> [a] [ b ] [ ]
//     12" pipe,1    -> [12" pipe] [1]       ,       -> [] []
// - A record ends at CRLF, LF or a lone CR outside quotes, or at the end of
//   the input (a last line without a line end is a record). Inside quotes the
//   line ends are kept in the cell as they were written.
// - A blank line (no bytes at all between two line ends, or before the end of
//   the input) is no record and is skipped. `""` alone is a record of one
//   empty cell.
// - A UTF-8 byte order mark (EF BB BF) at the very start of the input is
//   dropped; anywhere else it is data.
// - Line numbers count from 1, and every CRLF, LF or lone CR counts one line,
//   inside quotes too, so that a message can name the line of a file that an
//   editor shows.
//
// Malformed records. A record that cannot be read is still reported, with its
// reason, so that nothing of the input goes unaccounted for:
// - a quoted cell that is not closed before the end of the input (it takes
//   the rest of the input with it, as the RFC leaves no other reading);
// - a byte other than the delimiter or a line end right after the closing
//   quote of a cell ("ab"c: the cell's text cannot be known);
// - a record of more than Dialect::maxRecordBytes bytes, which keeps the
//   memory bounded whatever the input. Its cells are dropped as they pass;
//   the quotes are still followed, so the next record starts where it should.
// Reading goes on with the next record after any of these. A read error of
// the stream is no malformed record: the record it cuts short is dropped and
// reading ends (RecordReader::InputFailed).

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <istream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace csv {

struct Dialect {
  char delimiter = ',';  // any byte but the quote, CR and LF
  // The bytes of one record, delimiters, quotes and quoted line ends
  // included, the line end that ends it not.
  // 1 MiB is far beyond any row of section dimensions and their names.
  std::size_t maxRecordBytes = std::size_t{1} << 20;
};

// One record, owning its cells: for tests and whole-input checks.
struct Record {
  std::size_t line = 0;            // the line on which the record starts
  std::vector<std::string> cells;  // empty when the record is malformed
  std::string malformed;           // why it could not be read; empty for a good record
};

// One record as views into the reader's buffer, valid until the reader's
// next call of Next: what the batch tool reads, without a string per cell.
struct RecordView {
  std::size_t line = 0;
  std::vector<std::string_view> cells;  // empty when the record is malformed
  std::string malformed;                // empty for a good record
  // The record's bytes as they stand in the input, delimiters included, the
  // line end not, when WriteCell writes every cell back unchanged (no cell is
  // quoted or holds a quote, none begins with a byte order mark), so that
  // the record can be echoed at once; empty otherwise (a record is never
  // empty bytes).
  std::string_view verbatim;
};

// Pulls records out of an input stream or a whole buffer. The bytes go
// through a buffer of the reader's own: a record is found by searching its
// line end, split by searching its delimiters, and handed over as views into
// the buffer; only a record with a quote or a lone CR is read byte by byte
// (its quoted cells are unquoted in place). The buffer holds one record at
// most beside a chunk of 64 KiB, and no more than Dialect::maxRecordBytes of
// one record: a longer one is dropped as it passes.
class RecordReader {
 public:
  // Reads from the stream in chunks, taking what the stream has ready (at
  // least one byte): a record that arrives through a pipe is answered as
  // soon as its line end has come. The stream must outlive the reader.
  RecordReader(std::istream& in, const Dialect& dialect);
  // Reads from the bytes, which must outlive the reader.
  RecordReader(std::string_view bytes, const Dialect& dialect);

  // The next record, good or malformed; false at the end of the input or
  // when reading failed (InputFailed): a record that reading cut short is
  // never handed over, not even as a malformed one.
  bool Next(RecordView& record);
  // The same, copied into strings.
  bool Next(Record& record);

  // Called before a read that may have to wait: the stream has no byte ready
  // (a pipe or a terminal that has sent nothing more yet), so that what is
  // held for the output can be handed on first.
  void BeforeWaiting(std::function<void()> hook) { beforeWaiting_ = std::move(hook); }

  // A byte order mark was dropped at the start.
  bool BomDropped() const { return bomDropped_; }
  // The stream failed while being read (not its ordinary end): what came
  // before was handed over, the rest is lost.
  bool InputFailed() const { return inputFailed_; }
  // Why, as the system tells it ("Input/output error"); empty when the
  // stream gave no reason.
  const std::string& Failure() const { return failure_; }
  // The last record handed over ended at the end of the input without a
  // line end (RFC 4180 allows it; a file still being written may end so in
  // the middle of a line). Not for a quoted cell left open, which is a
  // malformed record of its own.
  bool EndedWithoutLineEnd() const { return endedWithoutLineEnd_; }
  // The line after the last one read: the number of lines read so far, plus
  // 1. After a failure, the line on which reading failed.
  std::size_t NextLine() const { return line_; }
  // The bytes taken from the input so far (a little ahead of the records
  // handed over: what the reader holds in its buffer).
  std::uint64_t BytesRead() const { return bytesRead_; }

 private:
  bool Fill();
  std::size_t Read(char* into, std::size_t most);
  void DropBom();
  bool NextByBytes(RecordView& record);
  void ClassifyBytes();

  std::istream* in_ = nullptr;
  std::uint64_t bytesRead_ = 0;
  std::string_view bytes_;  // what is left of a buffer given whole
  bool exhausted_ = false;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;  // the unread bytes are buffer_[begin_, end_)
  std::size_t end_ = 0;
  std::vector<std::pair<std::size_t, std::size_t>> spans_;  // cells read byte by byte
  RecordView scratch_;                                      // for Next(Record&)
  Dialect dialect_;
  // What a byte means on a line read in one pass: the delimiter, a byte that
  // may need a closer look (a quote, CR, the first byte of a byte order
  // mark), or any other.
  enum class ByteKind : unsigned char { Plain, Delimiter, Special };
  std::array<ByteKind, 256> kinds_{};
  std::function<void()> beforeWaiting_;
  std::size_t line_ = 1;
  bool afterCr_ = false;  // the last line ended in a CR: an LF right after is part of it
  bool started_ = false;
  bool bomDropped_ = false;
  bool inputFailed_ = false;
  bool endedWithoutLineEnd_ = false;
  std::string failure_;
};

// Every record of a whole input, in order, good and malformed alike: the
// entry point for checking the reader as a whole (by a fuzz target, say).
//
// The contract, for any bytes:
// - onRecord is called once per record, in input order, and never for a blank
//   line; nothing is thrown for any input.
// - Record::line is at least 1, grows strictly from one record to the next,
//   and is at most the number of line ends in the input plus 1.
// - A good record has at least one cell and an empty `malformed`; a malformed
//   one has no cells and a non-empty `malformed`, which names no line itself.
// - Chunking does not matter: reading the same bytes through a stream gives
//   the same records.
// - For an input that only this reader's writer made (WriteCell for each
//   cell, the delimiter between cells, a line end after each record, no
//   record that is one empty unquoted cell), the records come back exactly.
void ReadRecords(std::string_view bytes, const Dialect& dialect,
                 const std::function<void(const Record&)>& onRecord);

// Appends the record's cells as CSV fields (WriteCell), the delimiter
// between them: its verbatim bytes when it has them, else cell by cell.
void WriteRecord(std::string& line, const RecordView& record, char delimiter);

// Appends one cell as a CSV field: unchanged, or in quotes with its quotes
// doubled when it holds the delimiter, a quote, CR or LF, or begins with a
// UTF-8 byte order mark.
//   ab -> ab     a,b -> "a,b"     say "hi" -> "say ""hi"""     (empty) -> (empty)
void WriteCell(std::string& line, std::string_view cell, char delimiter);

}  // namespace csv
