// Distributions build minizip without its cipher, so entries are read raw, and deciphered, inflated
// and checked here.
#include "engine/io/ZipReader.h"

#include <unzip.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <optional>
#include <span>
#include <stdexcept>

#include "engine/Handle.h"

namespace engine {
namespace {

constexpr std::size_t kNameBufferSize = 512;
constexpr std::size_t kCipherHeaderSize = 12;
constexpr unsigned kProtectedFlag = 1;
constexpr unsigned kChecksumFollowsFlag = 8;

using Chunk = std::array<Bytef, 8192>;
using Bytes = std::span<Bytef>;

void require(bool condition, const char* reason) {
  if (!condition) throw std::runtime_error(reason);
}

// Without a buffer for the name, only the other fields are filled in. A longer name is cut to fit
// `name`, while `size_filename` keeps its full length, which lets entryName() notice.
unz_file_info64 entryInfo(unzFile zip, std::span<char> name = {}) {
  unz_file_info64 info{};
  require(unzGetCurrentFileInfo64(zip, &info, name.data(), name.size(), nullptr, 0, nullptr, 0) ==
              UNZ_OK,
          "an entry's header is damaged");
  return info;
}

// The filled part of `buffer`: empty at the entry's end.
Bytes readRaw(unzFile zip, Bytes buffer) {
  const int count = unzReadCurrentFile(zip, buffer.data(), static_cast<unsigned>(buffer.size()));
  // Checked before the cast, which would turn a negative error code into a huge size.
  require(count >= 0, "the archive cannot be read");
  return buffer.first(static_cast<std::size_t>(count));
}

// The key stream of the traditional zip cipher.
class Cipher {
 public:
  explicit Cipher(std::string_view password) {
    for (const char letter : password) absorb(static_cast<Bytef>(letter));
  }

  // Works in place and in order. Each deciphered byte feeds the keys for the next one, so one
  // Cipher has to see the header and then the entire entry without a gap.
  Bytes decipher(Bytes bytes) {
    for (Bytef& byte : bytes) {
      // 16 bits keep the product within 32 bits: it is at most 65535 * 65534.
      const std::uint32_t seed = (keys_[2] & 0xffff) | 2;
      byte ^= static_cast<Bytef>((seed * (seed ^ 1)) >> 8);
      absorb(byte);
    }
    return bytes;
  }

 private:
  std::uint32_t crcStep(std::uint32_t crc, std::uint32_t byte) const {
    return crcTable_[(crc ^ byte) & 0xff] ^ (crc >> 8);
  }

  void absorb(Bytef byte) {
    keys_[0] = crcStep(keys_[0], byte);
    keys_[1] = (keys_[1] + (keys_[0] & 0xff)) * 134775813 + 1;
    keys_[2] = crcStep(keys_[2], keys_[1] >> 24);
  }

  const z_crc_t* crcTable_ = get_crc_table();
  std::array<std::uint32_t, 3> keys_{0x12345678, 0x23456789, 0x34567890};
};

// Reads past a protected entry's header, whose last byte exposes most wrong passwords.
Cipher unlock(unzFile zip, const unz_file_info64& info, std::string_view password) {
  Cipher cipher(password);
  std::array<Bytef, kCipherHeaderSize> header{};
  cipher.decipher(readRaw(zip, header));
  // The byte comes from the checksum or, if that was not yet known when the header was written,
  // from the time: a checksum of 0xCBF43926 gives 0xCB. About one wrong password in 256 passes,
  // and is left to the checks of Unpacker.
  const uLong check = (info.flag & kChecksumFollowsFlag) != 0 ? info.dosDate >> 8 : info.crc >> 24;
  require(header.back() == static_cast<Bytef>(check), "the password does not fit");
  return cipher;
}

// Turns an entry's stored bytes into its content, and checks that against the entry's header.
class Unpacker {
 public:
  // Keeps references, so `info` and `sink` must outlive it. A stored entry leaves `inflating_`
  // empty, which tells feed() to pass the bytes through.
  Unpacker(const unz_file_info64& info, const ZipReader::Sink& sink) : info_(info), sink_(sink) {
    if (info.compression_method == 0) return;
    require(info.compression_method == Z_DEFLATED, "an entry's compression is not supported");
    // Zip entries hold bare deflate data, and the negative window size tells zlib to expect no
    // header of its own.
    require(inflateInit2(&stream_, -MAX_WBITS) == Z_OK, "there is not enough memory");
    inflating_.reset(&stream_);
  }

  void feed(Bytes stored) {
    if (!inflating_) return emit(stored);
    stream_.next_in = stored.data();
    stream_.avail_in = static_cast<uInt>(stored.size());
    // A full buffer may leave more output waiting inside zlib: 20000 bytes from one chunk come out
    // as 8192, 8192 and 3616.
    do {
      stream_.next_out = inflated_.data();
      stream_.avail_out = static_cast<uInt>(inflated_.size());
      const int status = inflate(&stream_, Z_NO_FLUSH);
      // Z_BUF_ERROR only says that no progress was possible, as when the previous round filled the
      // buffer with the last of the output.
      require(status == Z_OK || status == Z_STREAM_END || status == Z_BUF_ERROR, kDamaged);
      emit(Bytes(inflated_).first(inflated_.size() - stream_.avail_out));
    } while (stream_.avail_out == 0);
  }

  // Also catches data that ends early, since inflate() reports no error for input that merely
  // stops.
  void finish() const { require(size_ == info_.uncompressed_size && crc_ == info_.crc, kDamaged); }

 private:
  static constexpr const char* kDamaged = "the data is damaged";

  void emit(Bytes content) {
    size_ += content.size();
    // Ahead of the sink, so that it never receives more than the header announced, however far the
    // data would inflate.
    require(size_ <= info_.uncompressed_size, kDamaged);
    crc_ = crc32_z(crc_, content.data(), content.size());
    sink_({reinterpret_cast<const char*>(content.data()), content.size()});
  }

  const unz_file_info64& info_;
  const ZipReader::Sink& sink_;
  z_stream stream_{};
  Handle<z_stream, inflateEnd> inflating_;
  Chunk inflated_;
  std::uint64_t size_ = 0;
  uLong crc_ = 0;
};

// minizip does not open an archive that is nothing but its closing record.
bool isEmptyArchive(std::string_view bytes) {
  constexpr std::size_t kClosingRecordSize = 22;
  return bytes == std::string_view("PK\5\6" + std::string(kClosingRecordSize - 4, '\0'));
}

std::string firstBytesOf(const std::string& path) {
  // One byte more than the closing record, so that a longer file does not pass for an empty
  // archive.
  std::string bytes(23, '\0');
  std::ifstream file(path, std::ios::binary);
  file.read(bytes.data(), std::ssize(bytes));
  bytes.resize(static_cast<std::size_t>(file.gcount()));
  return bytes;
}

}  // namespace

// An archive in memory, as minizip's file functions see it.
struct ZipReader::Memory {
  // The opaque pointer doubles as the stream, so the other functions find the Memory in `stream`.
  static voidpf open(voidpf memory, const void* /*name*/, int /*mode*/) { return memory; }

  static uLong read(voidpf /*memory*/, voidpf stream, void* buffer, uLong size) {
    auto& self = *static_cast<Memory*>(stream);
    const std::size_t count = std::min<std::size_t>(size, self.bytes.size() - self.position);
    self.bytes.copy(static_cast<char*>(buffer), count, self.position);
    self.position += count;
    return static_cast<uLong>(count);
  }

  static uLong write(voidpf /*memory*/, voidpf /*stream*/, const void* /*buffer*/, uLong /*size*/) {
    return 0;
  }

  static ZPOS64_T tell(voidpf /*memory*/, voidpf stream) {
    return static_cast<Memory*>(stream)->position;
  }

  static long seek(voidpf /*memory*/, voidpf stream, ZPOS64_T offset, int origin) {
    auto& self = *static_cast<Memory*>(stream);
    std::size_t from = self.bytes.size();
    if (origin == ZLIB_FILEFUNC_SEEK_SET) from = 0;
    if (origin == ZLIB_FILEFUNC_SEEK_CUR) from = self.position;
    // Compared with the room that is left, as adding first could overflow. In 100 bytes at
    // position 30, a relative 70 reaches the end and 71 fails.
    if (offset > self.bytes.size() - from) return -1;
    self.position = from + offset;
    return 0;
  }

  static int close(voidpf /*memory*/, voidpf /*stream*/) { return 0; }
  static int error(voidpf /*memory*/, voidpf /*stream*/) { return 0; }

  unzFile unzip() {
    zlib_filefunc64_def functions{open, read, write, tell, seek, close, error, this};
    return unzOpen2_64("", &functions);
  }

  std::string bytes;
  std::size_t position = 0;
};

ZipReader::ZipReader(const std::string& path) : zip_(unzOpen64(path.c_str()), unzClose) {
  // An empty archive is valid and keeps `entryCount_` at 0, with no `zip_` behind it; other
  // failures to open throw in countEntries().
  if (!zip_ && isEmptyArchive(firstBytesOf(path))) return;
  countEntries();
}

ZipReader ZipReader::inMemory(std::string bytes) {
  // On the heap, since minizip keeps the address of the Memory, which must not change when the
  // reader is moved.
  return ZipReader(std::make_unique<Memory>(Memory{.bytes = std::move(bytes)}));
}

ZipReader::ZipReader(std::unique_ptr<Memory> memory)
    : memory_(std::move(memory)), zip_(memory_->unzip(), unzClose) {
  if (!zip_ && isEmptyArchive(memory_->bytes)) return;
  countEntries();
}

// Defined here because `memory_` can only be destroyed where Memory is complete.
ZipReader::~ZipReader() = default;
ZipReader::ZipReader(ZipReader&&) noexcept = default;

void ZipReader::countEntries() {
  unz_global_info64 info{};
  require(zip_ && unzGetGlobalInfo64(zip_.get(), &info) == UNZ_OK,
          "it is missing or not a zip archive");
  entryCount_ = info.number_entry;
}

void ZipReader::nextEntry() {
  // Also throws after the last entry, so n entries take n - 1 calls.
  require(unzGoToNextFile(zip_.get()) == UNZ_OK, "the next entry is missing");
}

std::string ZipReader::entryName() const {
  std::array<char, kNameBufferSize> name{};
  const std::size_t length = entryInfo(zip_.get(), name).size_filename;
  require(length < name.size(), "an entry's name is too long");
  return {name.data(), length};
}

void ZipReader::readEntry(std::string_view password, const Sink& sink) {
  unzFile zip = zip_.get();
  const unz_file_info64 info = entryInfo(zip);
  require(unzOpenCurrentFile2(zip, nullptr, nullptr, /*raw=*/1) == UNZ_OK,
          "an entry cannot be opened");
  const Handle<void, unzCloseCurrentFile> openEntry(zip);

  std::optional<Cipher> cipher;
  // Has to come before the first chunk: it takes the 12 header bytes, which are not content.
  if ((info.flag & kProtectedFlag) != 0) cipher = unlock(zip, info, password);
  Unpacker unpacker(info, sink);
  Chunk buffer;
  for (Bytes stored = readRaw(zip, buffer); !stored.empty(); stored = readRaw(zip, buffer)) {
    unpacker.feed(cipher ? cipher->decipher(stored) : stored);
  }
  unpacker.finish();
}

std::string ZipReader::readWholeEntry() {
  std::string content;
  readEntry("", [&content](std::string_view chunk) { content += chunk; });
  return content;
}

}  // namespace engine
