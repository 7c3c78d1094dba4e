#include "imaging/JpegDecoder.h"

#include <bit>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <new>
#include <optional>
#include <vector>

#include "imaging/DecodeBudget.h"

// clang-format off: jpeglib.h needs <cstdio> first
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

namespace langyu::imaging {
namespace {

// Real progressive photos have about ten scans. Each scan makes the decoder pass
// over the whole picture again, so a file of thousands of tiny scans would keep
// it busy for minutes.
constexpr int kMaxScans = 300;

// libjpeg's own working memory, mostly the whole-picture coefficient buffers of
// progressive files (2 bytes per sample: a 4:2:0 photo of 80 megapixels takes
// 240 MB). There is no backing store: beyond this, decoding fails.
constexpr long kMaxDecoderMemory = 256L << 20;

// Even a heavily scaled-down decode visits every block of the full picture, so
// the full size is bounded too (about 11600 x 11600).
constexpr std::int64_t kMaxSourcePixels = std::int64_t{1} << 27;

// libjpeg's row buffers (input, upsampling, colour conversion; our CMYK row)
// hold a few rows of the full width of every component; 64 rows of 4 bytes a
// sample bound them, with room to spare.
constexpr std::int64_t kWorkingRows = 64;

// libjpeg writes the bytes of each pixel in this order; read as a native 32-bit
// word they give 0xAARRGGBB with alpha 0xFF.
constexpr J_COLOR_SPACE kArgb32ColorSpace =
    std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;

struct ErrorManager {
  jpeg_error_mgr base;  // first member: libjpeg only sees a jpeg_error_mgr*
  std::jmp_buf jump;
  LoadFailure kind;
  char message[JMSG_LENGTH_MAX];
};

// Everything one decoding touches lives here, in memory reached through a
// reference, so that its state is well defined after a longjmp. libjpeg's
// client_data points here.
struct Job {
  jpeg_decompress_struct cinfo;
  ErrorManager errors;
  jpeg_progress_mgr progress;
  std::span<const std::uint8_t> bytes;
  const DecodeOptions* options;
  std::optional<BudgetShare> share;  // what the decode holds of the picture budget
  Picture picture;
  std::vector<JSAMPLE> cmykRow;
};

[[noreturn]] void stop(j_common_ptr cinfo, LoadFailure kind) {
  auto* errors = reinterpret_cast<ErrorManager*>(cinfo->err);
  errors->kind = kind;
  std::longjmp(errors->jump, 1);
}

[[noreturn]] void stopWithText(j_common_ptr cinfo, LoadFailure kind, const char* text) {
  auto* errors = reinterpret_cast<ErrorManager*>(cinfo->err);
  std::snprintf(errors->message, sizeof errors->message, "%s", text);
  stop(cinfo, kind);
}

// Replaces libjpeg's default, which prints and calls exit().
[[noreturn]] void onError(j_common_ptr cinfo) {
  auto* errors = reinterpret_cast<ErrorManager*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, errors->message);
  const int code = cinfo->err->msg_code;
  const bool tooLarge = code == JERR_OUT_OF_MEMORY || code == JERR_NO_BACKING_STORE || code == JERR_IMAGE_TOO_BIG ||
                        code == JERR_WIDTH_OVERFLOW;
  stop(cinfo, tooLarge ? LoadFailure::TooLarge : LoadFailure::Corrupt);
}

// Warnings are ignored, except the two that mean the data was cut short: libjpeg
// would go on and invent the missing part of the picture.
void onMessage(j_common_ptr cinfo, int level) {
  if (level >= 0) return;  // trace messages
  const int code = cinfo->err->msg_code;
  if (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER) onError(cinfo);
  cinfo->err->num_warnings++;
}

// Called at every row read, and at every row of input taken in by a decode of
// several scans.
void onProgress(j_common_ptr cinfo) {
  const std::function<bool()>& abandoned = static_cast<const Job*>(cinfo->client_data)->options->abandoned;
  if (abandoned && abandoned()) stopWithText(cinfo, LoadFailure::Abandoned, "decode abandoned");
  if (reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > kMaxScans) {
    stopWithText(cinfo, LoadFailure::Corrupt, "too many progressive scans");
  }
}

// What libjpeg allocates beside the picture: the coefficients of the whole
// picture when its data comes in several scans (progressive files; a 4:2:0
// photo takes 3 bytes a pixel, whatever the scale it is decoded at), and its
// row buffers.
std::int64_t workingBytes(j_decompress_ptr cinfo) {
  std::int64_t bytes = (static_cast<std::int64_t>(cinfo->image_width) + 64) * cinfo->num_components * kWorkingRows * 4;
  if (!jpeg_has_multiple_scans(cinfo)) return bytes;
  const auto roundUp = [](std::int64_t n, std::int64_t step) { return (n + step - 1) / step * step; };
  for (int ci = 0; ci < cinfo->num_components; ++ci) {
    const jpeg_component_info& component = cinfo->comp_info[ci];
    bytes += roundUp(component.width_in_blocks, component.h_samp_factor) *
             roundUp(component.height_in_blocks, component.v_samp_factor) * static_cast<std::int64_t>(sizeof(JBLOCK));
  }
  return bytes;
}

// Reserves all the decode will hold at once: the picture and libjpeg's
// working memory. False, with the reason in job.errors, when refused. Its
// locals are gone before the caller may longjmp.
bool reserveMemory(Job& job) {
  j_decompress_ptr cinfo = &job.cinfo;
  const std::int64_t pictureBytes = Picture::bytesFor(cinfo->output_width, cinfo->output_height);
  Outcome<BudgetShare> share = reserveForDecode(pictureBytes + workingBytes(cinfo), *job.options);
  if (!share) {
    job.errors.kind = *share.failure().kind<LoadFailure>();
    std::snprintf(job.errors.message, sizeof job.errors.message, "%s", share.failure().reason().c_str());
    return false;
  }
  job.share = std::move(share).value();
  return true;
}

bool covers(const jpeg_decompress_struct& cinfo, const PixelSize& size, bool eitherSide) {
  const bool wide = static_cast<std::int64_t>(cinfo.output_width) >= size.width;
  const bool high = static_cast<std::int64_t>(cinfo.output_height) >= size.height;
  return eitherSide ? wide || high : wide && high;
}

void chooseScale(j_decompress_ptr cinfo, const DecodeOptions& options) {
  cinfo->scale_num = 1;
  cinfo->scale_denom = 1;
  if (!options.atLeast) return;
  for (const unsigned denominator : {8u, 4u, 2u}) {
    cinfo->scale_denom = denominator;
    jpeg_calc_output_dimensions(cinfo);
    if (covers(*cinfo, *options.atLeast, options.eitherSide)) return;
  }
  cinfo->scale_denom = 1;
}

std::uint32_t multiply255(std::uint32_t a, std::uint32_t b) { return (a * b + 127) / 255; }

// CMYK to RGB with ink amounts where 255 means "no ink" (Adobe's inverted
// convention); plain CMYK is turned into that form first.
void convertCmykRow(const JSAMPLE* in, std::uint32_t* out, JDIMENSION width, bool adobeInverted) {
  for (JDIMENSION x = 0; x < width; ++x, in += 4) {
    std::uint32_t c = in[0], m = in[1], y = in[2], k = in[3];
    if (!adobeInverted) {
      c = 255 - c;
      m = 255 - m;
      y = 255 - y;
      k = 255 - k;
    }
    out[x] = 0xFF000000u | multiply255(c, k) << 16 | multiply255(m, k) << 8 | multiply255(y, k);
  }
}

// Runs under runGuarded's setjmp: any libjpeg call may longjmp out of it, so it
// keeps no local that needs a destructor.
void decode(Job& job) {
  j_decompress_ptr cinfo = &job.cinfo;
  jpeg_mem_src(cinfo, job.bytes.data(), static_cast<unsigned long>(job.bytes.size()));
  jpeg_read_header(cinfo, TRUE);

  if (static_cast<std::int64_t>(cinfo->image_width) * cinfo->image_height > kMaxSourcePixels) {
    stopWithText(reinterpret_cast<j_common_ptr>(cinfo), LoadFailure::TooLarge, "JPEG dimensions too large");
  }
  const bool cmyk = cinfo->jpeg_color_space == JCS_CMYK || cinfo->jpeg_color_space == JCS_YCCK;
  cinfo->out_color_space = cmyk ? JCS_CMYK : kArgb32ColorSpace;
  chooseScale(cinfo, *job.options);
  jpeg_calc_output_dimensions(cinfo);
  if (static_cast<std::int64_t>(cinfo->output_width) * cinfo->output_height > job.options->maxPixels) {
    stopWithText(reinterpret_cast<j_common_ptr>(cinfo), LoadFailure::TooLarge, "picture exceeds the pixel limit");
  }
  if (!reserveMemory(job)) stop(reinterpret_cast<j_common_ptr>(cinfo), job.errors.kind);

  jpeg_start_decompress(cinfo);
  const JDIMENSION width = cinfo->output_width;
  job.picture = Picture(static_cast<int>(width), static_cast<int>(cinfo->output_height));
  if (cmyk) job.cmykRow.resize(static_cast<std::size_t>(width) * 4);

  while (cinfo->output_scanline < cinfo->output_height) {
    std::uint32_t* out = job.picture.row(static_cast<int>(cinfo->output_scanline));
    JSAMPROW row = cmyk ? job.cmykRow.data() : reinterpret_cast<JSAMPROW>(out);
    if (jpeg_read_scanlines(cinfo, &row, 1) != 1) {
      stopWithText(reinterpret_cast<j_common_ptr>(cinfo), LoadFailure::Corrupt, "decoder stalled");
    }
    if (cmyk) convertCmykRow(job.cmykRow.data(), out, width, cinfo->saw_Adobe_marker);
  }
  jpeg_finish_decompress(cinfo);
}

// False when libjpeg or a limit stopped the decoding; job.errors says why.
bool runGuarded(Job& job) {
  if (setjmp(job.errors.jump)) return false;
  jpeg_create_decompress(&job.cinfo);
  job.cinfo.client_data = &job;
  job.cinfo.mem->max_memory_to_use = kMaxDecoderMemory;
  job.progress.progress_monitor = onProgress;
  job.cinfo.progress = &job.progress;
  decode(job);
  return true;
}

}  // namespace

Outcome<Picture> decodeJpeg(std::span<const std::uint8_t> bytes, const DecodeOptions& options) {
  std::unique_ptr<Job> job(new (std::nothrow) Job());
  if (!job) return Failure(LoadFailure::TooLarge, "out of memory");
  job->bytes = bytes;
  job->options = &options;
  job->cinfo.err = jpeg_std_error(&job->errors.base);
  job->errors.base.error_exit = onError;
  job->errors.base.emit_message = onMessage;

  bool decoded = false;
  try {
    decoded = runGuarded(*job);
  } catch (const std::bad_alloc&) {
    job->errors.kind = LoadFailure::TooLarge;
    std::snprintf(job->errors.message, sizeof job->errors.message, "out of memory");
  }
  jpeg_destroy_decompress(&job->cinfo);  // libjpeg's working memory goes here

  if (!decoded) return Failure(job->errors.kind, std::string("JPEG: ") + job->errors.message);
  job->share->finishDecode(Picture::bytesFor(job->picture.width(), job->picture.height()));
  job->picture.holdShare(std::move(*job->share));
  return std::move(job->picture);
}

}  // namespace langyu::imaging
