// Requests to the central service's ISAPI extension: one form POST of a
// command with its fields, or a plain GET of a page, over HTTP or HTTPS as
// the address's scheme says.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The form fields after the command, in the order they are sent.
using TIsapiFields = std::vector<std::pair<std::string, std::string>>;

// The reply when the request cannot be made: a bad address or scheme, no
// connection, a refused certificate, a time-out, a redirect elsewhere than
// http or https.
inline constexpr char kIsapiRequestFailed[] = "Error: Function OpenRequest() failed!";

// The verbs of SendIsapiPost.
inline constexpr int kIsapiVerbPost = 0;
inline constexpr int kIsapiVerbGet = 1;
// A reply (GET or POST) that grows past this many bytes fails with
// kIsapiRequestFailed.
inline constexpr size_t kIsapiMaxGetReplyBytes = 16u << 20;

// Form encoding (application/x-www-form-urlencoded): letters, digits and
// "*-._" stay, a blank becomes "+", every other byte "%XX".
std::string FormEncode(const std::string& text);

// "MFCISAPICOMMAND=<command>&<name>=<value>...", every name and value form-encoded.
std::string BuildIsapiForm(const std::string& command, const TIsapiFields& fields);

// Posts the command with its fields to the address (verb 0), or gets the
// address (verb 1: command, fields and referrer unused), and answers the
// reply text. The empty text for an empty address; kIsapiRequestFailed when
// the request cannot be made (another verb too); "Error: the service
// answered HTTP <status>." for a status of 400 or more. A POST carries the
// referrer when one is given; the agent is the application's name.
std::string SendIsapiPost(const std::string& address, const std::string& command, const TIsapiFields& fields,
                          int verb = kIsapiVerbPost, const std::string& referrer = {});

// The time a whole request may take, 120 s unless set (tests shorten it);
// answers the previous one.
int32_t SetIsapiRequestTimeoutMs(int32_t milliseconds);

// Whether a reply is one of SendIsapiPost's own error texts, not the service's.
bool IsIsapiError(const std::string& reply);
