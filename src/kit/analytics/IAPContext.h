#pragma once
// What the subscription events say. Shared like every context.
#include <cstdint>
#include <string>

#include "kit/core/PlainService.h"

class IAPContext : public PlainService {
 public:
  std::string Name;
  std::string Screen;
  int32_t Count = 0;
  int32_t Time = 0;
  std::string TransactionId;
  std::string ProductId;
  std::string Price;
  std::string Currency;
  std::string Reason;
};
