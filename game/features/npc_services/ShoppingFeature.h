#pragma once

namespace quorvel {

// Registers the cash shop's and the mystery shop's openers.
void registerShopping();

}  // namespace quorvel
