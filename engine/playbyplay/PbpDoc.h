// The play-by-play document of the open game: it owns the game's tree (a
// competition root) and keeps it in the game's play-by-play file, which is
// rewritten whole after every change. The file starts with the class
// reference of the document base and then holds the root as an object.
#pragma once

#include "engine/foundation/tree/EditableObjectDocument.h"

class CTavrixCompetition;

class CTavrixPbpDoc : public IQelLibEditableObjectDocument {
  VX_DECLARE_SERIAL(CTavrixPbpDoc)
 public:
  // Registers the document with the open game (as dynamic creation does).
  CTavrixPbpDoc();
  // Registers it only when `registerWithGame` is set.
  explicit CTavrixPbpDoc(int registerWithGame);
  // Unregisters the document from the open game and from the nodes' saves.
  ~CTavrixPbpDoc() override;

  // The competition root, made empty (id 0) when there is none.
  IQelLibEditableObject* GetRoot() override;
  CTavrixCompetition* GetCompetition();
  // The base's clearing, then a new empty competition as the root.
  void DeleteContents() override;
  // The first-save path of the game's file: the root's id, or the open
  // game's id (stored in the root) when the root's is 0 or -1; 1.
  int GenerateFilePath() override;
  // Lets every period recompute its derived state (after a load).
  virtual void RefreshVolatileData();
  // Clears the statistics-applied flag of every node.
  void ResetAllStatsSetFlags();
  // The base's save; the open game's document then has the digest of the
  // bytes written recorded with the game's statistics.
  void OnSaveDocument(const std::filesystem::path& file) override;

  // The document base's class reference, then the base's part. A root read
  // that is not a competition raises the archive's bad-class error.
  void Serialize(platform::CArchive& archive) override;
};
