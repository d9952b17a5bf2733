/*
 * Holds one play and answers questions about it from three owned objects, the player array, the
 * play tuple and the coordinates, plus the time of entry. Every constructor creates the three and
 * loading swaps in complete new ones, so the methods use them without null tests. Teams, names,
 * jerseys and statistics are not kept here but asked of the open game's data by player id. Storing
 * and loading both run through SerializeFields, whose two branches must keep the same order.
 */
#include "engine/playbyplay/Segment.h"

#include "engine/playbyplay/PbpGameData.h"
#include "platform/error/Exception.h"

VX_IMPLEMENT_SERIAL(CTavrixSegment, ITavrixEditableObject, platform::VERSIONABLE_SCHEMA | 30);

using platform::CArchive;

namespace {

// Zero stands for "not given" and fits anything: 3 and 0 match, 3 and 4 do not. Since 3 and 4 both
// match 0, the relation is not transitive and cannot serve for sorting or grouping.
bool Matches(int32_t a, int32_t b) { return a == b || a == 0 || b == 0; }

// The next object of the archive, which must be a new object of class T or
// of a class derived from it. It stays with the play, so the archive's index
// of it remains valid while the file is read; a null object or one read
// before raises the archive's bad-index error.
template <class T>
std::unique_ptr<T> ReadValueObject(CArchive& archive) {
  CArchive::SObjectTag tag = archive.ReadObjectTag(VX_RUNTIME_CLASS(T));
  // A tag that is not new stands for null or for an object read earlier, which already has an
  // owner; a second unique_ptr on it would delete it twice.
  if (!tag.m_bNew)
    throw platform::CArchiveException(platform::CArchiveException::badIndex, archive.GetFileName(),
                                      "A value of a play is missing.");
  // Ownership is taken before Serialize runs, so an exception while the fields are read still
  // frees the object.
  std::unique_ptr<T> value(static_cast<T*>(tag.m_pObject));
  archive.SetObjectSchema(tag.m_nSchema);
  value->Serialize(archive);
  return value;
}

}  // namespace

CTavrixSegment::CTavrixSegment()
    : m_pPlayers(std::make_unique<TPlrIDArray>()),
      m_pPlayTuple(std::make_unique<TPlayTuple>()),
      m_pCoordinates(std::make_unique<TPlayTuple>()) {}

CTavrixSegment::CTavrixSegment(const TPlrIDArray* players, const TPlayTuple& play)
    : CTavrixSegment() {
  // The delegated constructor has already made an empty array, so a null pointer simply leaves the
  // play without players.
  if (players) *m_pPlayers = *players;
  *m_pPlayTuple = play;
}

CTavrixSegment::CTavrixSegment(const TTmID& team, const TPlayTuple& play) : CTavrixSegment() {
  m_pPlayers->Add(ITavrixPbpGameData::Get().GetTeamPlayer(team));
  *m_pPlayTuple = play;
}

// The owned objects are copied, not shared, so a later change to a clone leaves the original play
// alone.
CTavrixSegment::CTavrixSegment(const CTavrixSegment& other)
    : ITavrixEditableObject(other),
      m_pPlayers(std::make_unique<TPlrIDArray>(*other.m_pPlayers)),
      m_pPlayTuple(std::make_unique<TPlayTuple>(*other.m_pPlayTuple)),
      m_pCoordinates(std::make_unique<TPlayTuple>(*other.m_pCoordinates)),
      m_nPlayHours(other.m_nPlayHours),
      m_nPlayMinutes(other.m_nPlayMinutes),
      m_nPlaySeconds(other.m_nPlaySeconds) {}

CTavrixSegment::~CTavrixSegment() = default;

CTavrixSegment* CTavrixSegment::Clone() const { return new CTavrixSegment(*this); }

std::string CTavrixSegment::GetString() const { return "A Play"; }

int CTavrixSegment::IsSimilar(const IQelLibEditableObject* other) const {
  // Comparing runtime classes for identity makes the cast below valid and keeps a derived play
  // from being judged similar to a plain one by the shared fields alone.
  if (!other || other->GetRuntimeClass() != GetRuntimeClass()) return 0;
  const auto& play = static_cast<const CTavrixSegment&>(*other);
  // Play type 5 matches play type 0 here, but the entry time has no such wildcard: 0 minutes
  // against 5 minutes is a mismatch.
  return Matches(GetPlayType(), play.GetPlayType()) &&
         Matches(GetSubPlayType(), play.GetSubPlayType()) &&
         Matches(m_pCoordinates->GetX(), play.m_pCoordinates->GetX()) &&
         Matches(m_pCoordinates->GetY(), play.m_pCoordinates->GetY()) &&
         m_nPlayHours == play.m_nPlayHours && m_nPlayMinutes == play.m_nPlayMinutes &&
         m_nPlaySeconds == play.m_nPlaySeconds && m_pPlayers->IsSimilar(*play.m_pPlayers);
}

IQelLibEditableObject& CTavrixSegment::operator=(const IQelLibEditableObject& other) {
  // The cast selects the overload for plays; without it the call would come back to this same
  // method and never end.
  if (other.IsKindOf(VX_RUNTIME_CLASS(CTavrixSegment)))
    *this = static_cast<const CTavrixSegment&>(other);
  return *this;
}

int CTavrixSegment::operator==(const IQelLibEditableObject& other) const {
  // IsKindOf only admits the cast. The overload for plays then requires the same class, so a play
  // and a derived play are unequal.
  return other.IsKindOf(VX_RUNTIME_CLASS(CTavrixSegment)) &&
         *this == static_cast<const CTavrixSegment&>(other);
}

CTavrixSegment& CTavrixSegment::operator=(const CTavrixSegment& other) {
  // Values are copied into the objects already held. The base class's assignment is not called, so
  // the node part of this play stays as it was, and no UpdateObject follows.
  if (this == &other) return *this;
  *m_pPlayers = *other.m_pPlayers;
  *m_pPlayTuple = *other.m_pPlayTuple;
  *m_pCoordinates = *other.m_pCoordinates;
  m_nPlayHours = other.m_nPlayHours;
  m_nPlayMinutes = other.m_nPlayMinutes;
  m_nPlaySeconds = other.m_nPlaySeconds;
  return *this;
}

bool CTavrixSegment::operator==(const CTavrixSegment& other) const {
  return GetRuntimeClass() == other.GetRuntimeClass() && *m_pPlayTuple == *other.m_pPlayTuple &&
         *m_pCoordinates == *other.m_pCoordinates && *m_pPlayers == *other.m_pPlayers &&
         m_nPlayHours == other.m_nPlayHours && m_nPlayMinutes == other.m_nPlayMinutes &&
         m_nPlaySeconds == other.m_nPlaySeconds;
}

int CTavrixSegment::GetPeriodNum() const {
  const auto* event = dynamic_cast<const ITavrixEditableObject*>(GetParent());
  return event ? event->GetPeriodNum() : 0;
}

uint32_t CTavrixSegment::GetRawTeamID() const {
  // A derived sport play gives 0 here unless its class overrides this method.
  return GetRuntimeClass() == VX_RUNTIME_CLASS(CTavrixSegment) ? GetTMID().GetValue() : 0;
}

TTmID CTavrixSegment::GetNextActiveTeam() const {
  return PossessionChanged() ? !GetTMID() : GetTMID();
}

TPlrID CTavrixSegment::GetPlayer(int index) const {
  // The pointer gives access to a non-const array even in a const method; the const reference
  // makes the subscript a const one.
  const TPlrIDArray& players = *m_pPlayers;
  return players[index];
}

int CTavrixSegment::GetPlridArray(TPlrIDArray& players) const {
  if (m_pPlayers->GetSize() == 0) return 0;
  players = *m_pPlayers;
  return 1;
}

TTmID CTavrixSegment::GetTMID() const {
  TPlrID player = GetPlayer(0);
  // Player 1 is tried when slot 0 is missing or empty, so a play with only its second player
  // entered still has a team. With neither, the result is a default team id.
  if (!player.IsValid()) player = GetPlayer(1);
  return player.IsValid() ? ITavrixPbpGameData::Get().GetPlayerTeam(player) : TTmID();
}

int CTavrixSegment::NeedsPlayer() const {
  return !GetPlayer(0).IsValid() && !GetPlayer(1).IsValid();
}

void CTavrixSegment::SetCoordinates(int32_t x, int32_t y) {
  *m_pCoordinates = TPlayTuple(x, y);
  UpdateObject();
}

int CTavrixSegment::SetPlayer(int index, const TPlrID& player) {
  if (index < 0) return 0;
  // Slots in between are filled with empty ids: setting index 2 in an array of one player first
  // grows it to three entries, then overwrites the last.
  FillPlayerArray(index + 1);
  m_pPlayers->SetAt(index, player);
  UpdateObject();
  return 1;
}

void CTavrixSegment::SetPlayType(int32_t playType) {
  m_pPlayTuple->SetPlay(playType);
  UpdateObject();
}

int CTavrixSegment::SetPlridArray(const TPlrIDArray& players) {
  *m_pPlayers = players;
  UpdateObject();
  return 1;
}

void CTavrixSegment::SetSubPlayType(int32_t subPlayType) {
  m_pPlayTuple->SetSubPlay(subPlayType);
  UpdateObject();
}

void CTavrixSegment::LoadPlayerNameArray(platform::StringArray& names, int format,
                                         int withJersey) const {
  const ITavrixPbpGameData& data = ITavrixPbpGameData::Get();
  for (int i = 0; i < m_pPlayers->GetSize(); ++i) {
    TPlrID player = m_pPlayers->GetAt(i);
    // An empty slot still gets a text, so the texts appended keep the order and number of the
    // player slots. Earlier contents of the list are kept.
    if (!player.IsValid()) {
      names.push_back("NOT ENTER");
      continue;
    }
    const std::string first = data.GetFirstName(player);
    const std::string last = data.GetLastName(player);
    const std::string initial = platform::FirstCharacters(first, 1);
    std::string name;
    switch (format) {
      case kLastCommaFirst:
        name = last + ", " + first;
        break;
      case kLastCommaInitial:
        name = last + "," + initial + ".";
        break;
      case kFirstSpaceLast:
        name = first + " " + last;
        break;
      case kInitialDotLast:
        name = initial + "." + last;
        break;
      // kFirstOnly has no case of its own and ends here with the unknown formats.
      default:
        name = first;
        break;
    }
    // With jersey 12 and kLastCommaInitial the text is "12 Last,F.".
    names.push_back(withJersey ? data.GetJerseyNumber(player) + " " + name : name);
  }
}

void CTavrixSegment::FillPlayerArray(int count) {
  while (m_pPlayers->GetSize() < count) m_pPlayers->Add(TPlrID());
}

int CTavrixSegment::AddToStat(const TPlrID& player, const std::string& column, int32_t n) {
  // The game data takes the column before the player, the reverse of this method's order.
  return ITavrixPbpGameData::Get().AddToStat(column, player, n);
}

int CTavrixSegment::SetStat(const TPlrID& player, const std::string& column, int32_t n) {
  return ITavrixPbpGameData::Get().SetStat(column, player, n);
}

// --- archive ---

void CTavrixSegment::SerializeHeader(CArchive& archive) { SerializeEngineHeader(archive, true); }

void CTavrixSegment::SerializeFields(CArchive& archive) {
  // The base class's fields come first in both directions; a change of order here makes existing
  // archives unreadable.
  ITavrixEditableObject::SerializeFields(archive);
  if (archive.IsStoring()) {
    archive.WriteObject(m_pPlayers.get());
    archive.WriteObject(m_pPlayTuple.get());
    archive.WriteObject(m_pCoordinates.get());
  } else {
    // Each pointer is replaced only after its object has been read completely, so an exception
    // leaves the remaining ones on their old, non-null objects.
    m_pPlayers = ReadValueObject<TPlrIDArray>(archive);
    m_pPlayTuple = ReadValueObject<TPlayTuple>(archive);
    m_pCoordinates = ReadValueObject<TPlayTuple>(archive);
  }
}
