// The play-by-play editor: the only way nodes are added to, inserted into
// or deleted from the open game's document. Each change is made in the
// document (which saves itself), in the tree control and in the webcast
// outputs; clicks, arrow keys and hovering become calls to the live-entry
// mediator. It registers itself as the process's editor.
#pragma once

#include <cstdint>
#include <string>

#include "engine/foundation/tree/PbpEditor.h"
#include "engine/foundation/tree/PlayDialogClient.h"

class CTavrixPbpDoc;
class ITavrixTreeItems;
class ITavrixWebCastPbpClient;

class CTavrixPbpTreeCtrl : public ITavrixPbpEditor, public GTavrixPlayDialogClient {
 public:
  using ITavrixPbpEditor::AddEvent;
  using ITavrixPbpEditor::AddObject;
  using ITavrixPbpEditor::AddPeriod;
  using ITavrixPbpEditor::AddSegment;
  using ITavrixPbpEditor::DeleteEvent;
  using ITavrixPbpEditor::DeletePeriod;
  using ITavrixPbpEditor::DeleteSegment;

  // Shows the document in `items` (not owned; it outlives the editor).
  explicit CTavrixPbpTreeCtrl(ITavrixTreeItems& items);
  ~CTavrixPbpTreeCtrl() override = default;

  void AddCompetition(ITavrixEditableObject* competition) override;
  int AddEvent(ITavrixEditableObject* event, uint32_t after, uint32_t parent) override;
  // Unless the tree is being rebuilt or the object is already the parent's
  // child, links the object into the document (0 when that fails); then
  // shows it.
  int AddObject(ITavrixEditableObject* object, uint32_t parent, uint32_t after) override;
  int AddPeriod(ITavrixEditableObject* period, uint32_t after) override;
  int AddSegment(ITavrixEditableObject* play, uint32_t after, uint32_t parent) override;
  void ClearMarks() override;
  void ClearObjects() override;
  int DeleteEvent(uint32_t item, int selectNext) override;
  int DeleteObject(uint32_t item, int selectNext) override;
  int DeleteObject(ITavrixEditableObject* object, int selectNext) override;
  int DeletePeriod(uint32_t item, int selectNext) override;
  int DeleteSegment(uint32_t item, int selectNext) override;
  ITavrixEditableObject* GetSelectedObject() override;
  int InsertObject(ITavrixEditableObject* object, ITavrixEditableObject* before) override;
  void MarkAll(ITavrixEditableObject* object, int mark) override;
  void MarkObject(uint32_t item, int mark) override;
  void MarkObject(ITavrixEditableObject* object, int mark) override;
  // The arrow keys move the selection; other keys are the control's.
  void OnKeyDown(uint32_t key, uint32_t repeatCount, uint32_t flags) override;
  int RemoveChildren(ITavrixEditableObject* object) override;
  int RemoveObject(ITavrixEditableObject* object) override;
  void RebuildObject(ITavrixEditableObject* object) override;
  int SelectLastObject() override;
  void SetItemText(uint32_t item, const std::string& text) override;
  void SetSelectedItem(uint32_t item) override;
  void SetSelectedObject(ITavrixEditableObject* object) override;
  // Rebuilds the whole tree from the document.
  void UpdateEditor() override;

  // The tree from the document, without linking or saving anything.
  void UpdateTree();
  // The items of the document's last play, event and period.
  void UpdateCurrents();
  // The mediator's ShowObject.
  int ShowObject(ITavrixEditableObject* object);

  // What the control reports: the item whose label is under the pointer
  // (0: none). Double clicks get the control's default handling first.
  void OnLeftButtonDown(uint32_t itemOnLabel);
  void OnLeftButtonDoubleClick();
  void OnMouseMove(uint32_t itemOnLabel);

  uint32_t GetSelectedItem() const { return m_nSelectedItem; }
  uint32_t GetHoverItem() const { return m_nHoverItem; }
  uint32_t GetCompetitionItem() const { return m_nCompetitionItem; }

 private:
  // Inserts the item, announces it and refreshes the current items.
  void AddToTree(ITavrixEditableObject* object, uint32_t parent, uint32_t after, bool append);
  // The native line of the node's item (its text given) and its CSTV element.
  void AnnounceItem(ITavrixEditableObject* object, uint32_t item, const std::string& text,
                    int32_t parent, int32_t index);
  void AnnounceDeleted(ITavrixEditableObject* object, uint32_t item);
  static ITavrixWebCastPbpClient* WebCast();
  static ITavrixWebCastPbpClient* PdaWebCast();
  // The open game's document.
  CTavrixPbpDoc* Document();
  ITavrixEditableObject* ObjectOf(uint32_t item) const;

  ITavrixTreeItems& m_items;
  int m_bSuspend = 0;
  uint32_t m_nLastSegmentItem = 0;
  uint32_t m_nLastEventItem = 0;
  uint32_t m_nLastPeriodItem = 0;
  uint32_t m_nCompetitionItem = 0;
  uint32_t m_nSelectedItem = 0;
  uint32_t m_nHoverItem = 0;
};
