// The school download shared by central synchronisation and the league-id
// look-up: one request to the central service, its reply read and merged into
// the league's rows of the open season.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// The form fields of one post, in order.
using IsapiFormFields = std::vector<std::pair<std::string, std::string>>;
// Posts a command with its form fields to the central service and returns the
// reply text ("" when the post failed). The caller's service client gives it,
// with the service address bound.
using IsapiPost = std::function<std::string(const std::string& command, const IsapiFormFields& fields)>;

// Requests the schools of the association and merges them into the rows of the
// league (the association's name); 1 when the reply was read and merged.
int DownloadLeagueSchools(const std::string& league, uint32_t associationId, const IsapiPost& post);
