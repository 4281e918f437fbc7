#pragma once

#include <string>

namespace cinematica {

// Why a system call failed, in Spanish like every other message of the companion: the
// reasons a user can meet when writing a picture or the output (full disk, no such
// folder, no permission, reader gone...), and for anything rarer the system's own text
// after its number.
std::string systemReason(int errorNumber);

}  // namespace cinematica
