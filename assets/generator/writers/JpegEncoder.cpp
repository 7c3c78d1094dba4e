/*
 * Compresses a picture to JPEG in memory and turns libjpeg errors into a C++ exception. encodeJpeg
 * sets up a Job and runs compress on it; on an error onError stores the message and jumps back
 * into compress, which returns false, and encodeJpeg throws after its cleanup.
 */
#include "writers/JpegEncoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

// clang-format off: jpeglib.h needs <cstdio> first
#include <jpeglib.h>
// clang-format on

namespace langyu::assets {
namespace {

struct ErrorManager {
  jpeg_error_mgr base;  // first member: libjpeg only sees a jpeg_error_mgr*
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// Replaces libjpeg's default, which prints and calls exit().
[[noreturn]] void onError(j_common_ptr cinfo) {
  auto* errors = reinterpret_cast<ErrorManager*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, errors->message);
  std::longjmp(errors->jump, 1);
}

// Everything the compression touches, reached through one pointer so that its
// state is well defined after a longjmp.
struct Job {
  jpeg_compress_struct cinfo;
  ErrorManager errors;
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
};

bool compress(Job& job, const QImage& rgb, int quality) {
  if (setjmp(job.errors.jump)) return false;
  jpeg_create_compress(&job.cinfo);
  jpeg_mem_dest(&job.cinfo, &job.buffer, &job.size);
  job.cinfo.image_width = static_cast<JDIMENSION>(rgb.width());
  job.cinfo.image_height = static_cast<JDIMENSION>(rgb.height());
  job.cinfo.input_components = 3;
  job.cinfo.in_color_space = JCS_RGB;
  // Needs in_color_space already set, and overwrites the sampling, coding and DCT settings, so
  // those must follow it.
  jpeg_set_defaults(&job.cinfo);
  jpeg_set_quality(&job.cinfo, quality, TRUE);
  for (int c = 0; c < job.cinfo.num_components; ++c) {
    job.cinfo.comp_info[c].h_samp_factor = 1;
    job.cinfo.comp_info[c].v_samp_factor = 1;
  }
  job.cinfo.optimize_coding = TRUE;
  job.cinfo.dct_method = JDCT_ISLOW;
  jpeg_start_compress(&job.cinfo, TRUE);
  while (job.cinfo.next_scanline < job.cinfo.image_height) {
    // Passing one row at a time steps over QImage's padding of rows to 4 bytes: 5 pixels use 15
    // bytes of 16. jpeg_write_scanlines advances next_scanline, which ends the loop.
    JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(job.cinfo.next_scanline)));
    jpeg_write_scanlines(&job.cinfo, &row, 1);
  }
  jpeg_finish_compress(&job.cinfo);
  return true;
}

}  // namespace

std::string encodeJpeg(const QImage& picture, int quality) {
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
  Job job;
  job.cinfo.err = jpeg_std_error(&job.errors.base);
  // Must follow jpeg_std_error, which fills in the default handler, and precede compress, whose
  // first library call can already fail.
  job.errors.base.error_exit = onError;
  const bool done = compress(job, rgb, quality);
  jpeg_destroy_compress(&job.cinfo);
  std::string bytes;
  // The buffer pointer and size are final only after jpeg_finish_compress, so they are read on
  // success alone.
  if (done) bytes.assign(reinterpret_cast<const char*>(job.buffer), job.size);
  std::free(job.buffer);
  if (!done) throw std::runtime_error(std::string("JPEG encoder: ") + job.errors.message);
  return bytes;
}

}  // namespace langyu::assets
