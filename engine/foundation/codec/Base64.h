// Base64 (the standard alphabet with '=' padding) for memory buffers and
// files. Encoded text is broken into lines of 76 characters ended by CR LF;
// decoding skips every character outside the alphabet, so it takes text with
// or without line breaks.
#pragma once

#include <cstdint>

class CTavrixBase64 {
 public:
  // 4 characters per started group of three bytes, CR LF per full line of
  // 76 characters, and a terminating zero.
  static uint32_t CalculateRecquiredEncodeOutputBufferSize(uint32_t byteCount);
  // Allocates that size zero-filled with std::calloc (free it with std::free),
  // stores the address in `out` and returns the size.
  static uint32_t CreateMatchingEncodingBuffer(uint32_t byteCount, char** out);
  // Zero-fills `out` to the size above and writes the encoding: CR LF after
  // every 19th full group; a padded last group ends the text without CR LF.
  static void EncodeBuffer(const char* data, uint32_t byteCount, char* out);
  // The four characters of 1 to 3 bytes, padded with '='.
  static void EncodeByteTriple(const char* source, uint32_t count, char* out);
  // Encodes one file into another, 57 bytes (one line) at a time. 0 success,
  // 1 the input cannot be read, 2 the output cannot be created, 3 no buffer.
  static uint32_t EncodeFile(const char* inputPath, const char* outputPath);

  // A size never below what DecodeBuffer writes for the text: 3 bytes per
  // started group of four characters (line breaks counted), less the padding
  // of the last group.
  static uint32_t CalculateRecquiredDecodeOutputBufferSize(const char* text);
  // As CreateMatchingEncodingBuffer, for decoding the text.
  static uint32_t CreateMatchingDecodingBuffer(const char* text, char** out);
  // Decodes the zero-terminated text; returns the number of bytes written.
  // Characters that do not complete a group at the end are ignored.
  static uint32_t DecodeBuffer(const char* text, char* out);
  // Decodes one group of four characters; returns the bytes written (3, 2 or 1).
  static int DecodeByteQuartet(const char* four, char* out);
  // Decodes a text file line by line (lines of any length) into a file.
  // 0 success, 1 the input cannot be opened, 2 the output cannot be created.
  static uint32_t DecodeFile(const char* inputPath, const char* outputPath);
};
