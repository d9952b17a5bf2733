// The document that holds a tree of editable objects and writes it to its
// file after every change. The first save goes only to a file that already
// exists at the first-save path; later saves replace that file whole. It
// keeps the digest of the bytes it last read from or wrote to its file.
//
// The document keeps the archive of its last save. When every change since
// then was reported through SaveDocumentFrom, and no object was unlinked or
// relinked meanwhile, a save keeps the bytes before the first changed
// object's part and stores the tree again from there only: the archive
// numbers classes and objects in the order they are first written, so those
// bytes do not depend on what follows. The bytes are those of a whole store
// (the root's part ends the document's record), which CheckPartialStores
// makes every partial store prove.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/archive/Archive.h"

class IQelLibEditableObject;

class IQelLibEditableObjectDocument : public platform::CObject {
  VX_DECLARE_SERIAL(IQelLibEditableObjectDocument)
 public:
  IQelLibEditableObjectDocument() = default;
  IQelLibEditableObjectDocument(const IQelLibEditableObjectDocument&) = delete;
  IQelLibEditableObjectDocument& operator=(const IQelLibEditableObjectDocument&) = delete;
  ~IQelLibEditableObjectDocument() override;

  // Storing writes the root as one object reference. Loading after a class
  // reference of schema 10 or less reads the old form (the existing root
  // reads its part in place); otherwise it replaces the root by the one read.
  void Serialize(platform::CArchive& archive) override;
  // Deletes the root, clears both paths and sets the first-save flag.
  virtual void DeleteContents();
  virtual int OnNewDocument();
  // Replaces the contents with the document read from the file; 1. Raises
  // the archive's or the file's error, leaving the document empty.
  virtual int OnOpenDocument(const std::filesystem::path& file);
  // Writes the document to the file, replacing it whole (a failed write
  // leaves the old file); raises the file's or the archive's error.
  virtual void OnSaveDocument(const std::filesystem::path& file);

  // The SHA-256 digest (platform::Sha256Hex) of the bytes last read or
  // written whole; empty after DeleteContents.
  const std::string& GetFileDigest() const { return m_sFileDigest; }
  // The digest of the bytes a save would write now; nothing is written.
  std::string DigestOfContents();

  virtual IQelLibEditableObject* GetRoot();
  // All descendants of the root, the root not counted; 0 without a root.
  virtual int NumberOfItems();
  // Writes the document (the first time through FirstTimeSave): 1 when it is
  // on disk; 0 when it could not be written, after showing why.
  virtual int SaveDocument();
  // SaveDocument for a change that left the tree before `changed`'s part as
  // the last save wrote it (IQelLibEditableObject::SaveFrom): the write then
  // stores only from the earliest such object's part on.
  int SaveDocumentFrom(IQelLibEditableObject* changed);
  // Notes, without saving, that a stored field of `changed` changed: the
  // next save stores from its part on. An object the last save did not
  // store is new since: its link was reported when it was made.
  void NoteChangeAt(IQelLibEditableObject* changed);
  // 1 when the last write stored only the tree from a changed object on.
  int LastSaveWasPartial() const { return m_bLastSavePartial; }
  // While on (by default in debug builds, so in every test), each partial
  // store is compared with a whole store of the same tree, and a difference
  // ends the program at once. Answers whether it was on.
  static bool CheckPartialStores(bool checked);
  // 1 when the last SaveDocument tried to write the file and could not (the
  // old file is kept); 0 when it wrote it or found no file to write.
  int WriteFailed() const { return m_bWriteFailed; }
  // Fills the first-save path; 1.
  virtual int GenerateFilePath();
  virtual std::filesystem::path GetFilePath() const;
  // Writes the document to the one file found at the first-save path (which
  // may hold the wildcards * and ?), which becomes the file path: 1 when
  // written; 0 when no path, no file or more than one file is found (nothing
  // is written then) or the write failed.
  virtual int FirstTimeSave();

  // While one lives on a document, its saves write nothing and answer 1:
  // the first save after it writes them all at once. An entry that opens a
  // new event for its play so writes the file once, with both.
  class CHeldSaves {
   public:
    explicit CHeldSaves(IQelLibEditableObjectDocument* document) : m_pDocument(document) {
      if (m_pDocument) ++m_pDocument->m_nHeldSaves;
    }
    ~CHeldSaves() {
      if (m_pDocument) --m_pDocument->m_nHeldSaves;
    }
    CHeldSaves(const CHeldSaves&) = delete;
    CHeldSaves& operator=(const CHeldSaves&) = delete;

   private:
    IQelLibEditableObjectDocument* m_pDocument;
  };

  // Takes ownership; the former root is not deleted.
  void SetRoot(IQelLibEditableObject* root) { m_pRoot = root; }
  int IsEmpty() { return NumberOfItems() < 1; }

 protected:
  const std::filesystem::path& GetFirstSavePath() const { return m_sFirstSavePath; }
  void SetFirstSavePath(const std::filesystem::path& path) { m_sFirstSavePath = path; }

 private:
  // OnSaveDocument with its error shown: 1 written, 0 not.
  int WriteTo(const std::filesystem::path& file);
  // The save, or its holding, once the change is noted.
  int SaveNoted();
  // The bytes of the document now, stored whole or from the first changed
  // part on, in m_pLastSave; the noted change is then cleared.
  const std::vector<uint8_t>& StoreForSave();

  std::filesystem::path m_sFilePath;
  std::filesystem::path m_sFirstSavePath;
  std::string m_sFileDigest;
  IQelLibEditableObject* m_pRoot = nullptr;
  int m_bFirstSave = 1;
  int m_bWriteFailed = 0;
  int m_nHeldSaves = 0;
  // The archive of the last save (null when the file may differ from it),
  // the relinks counted then, and the change noted since: the earliest
  // object reported with its recorded part, or a change to store whole.
  std::unique_ptr<platform::CArchive> m_pLastSave;
  uint64_t m_nRelinksAtLastSave = 0;
  IQelLibEditableObject* m_pChangedFrom = nullptr;
  size_t m_nChangedFromAt = 0;
  int m_bStoreWhole = 0;
  int m_bLastSavePartial = 0;
};
