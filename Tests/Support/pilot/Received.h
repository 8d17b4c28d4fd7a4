#pragma once

#include "Sandbox/net/Message.h"

#include <string>
#include <vector>

/// What the client has been sent in the journeys, kept for the runs that deliver it again garbled. Each journey
/// leaves a file of its own in `receivedFolder()`.
namespace received {

/// Ends in "/".
std::string receivedFolder();

/// Of each id, the first payload and the longest.
std::vector<sandbox::Message> distinct(const std::vector<sandbox::Message>& messages);

/// Replaces the file `name` in the folder. False when it cannot be written.
bool save(const std::string& name, const std::vector<sandbox::Message>& messages);

/// Every message of every file in the folder, distinct; a file that is cut short gives what it holds whole.
std::vector<sandbox::Message> loadAll();

} // namespace received
