/*
 * Rethrows a held exception to read its message; a null pointer gives empty text.
 */
#include "kit/core/Slot.h"

#include <stdexcept>
#include <string>

std::string ExceptionMessage(const std::exception_ptr& error) {
  try {
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
  return {};
}
