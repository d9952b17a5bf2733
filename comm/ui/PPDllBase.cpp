/*
 * Names a page's widget by its template number unless that is negative.
 */
#include "comm/ui/PPDllBase.h"

CVxCommPPDllBase::CVxCommPPDllBase(int templateId) : m_nTemplateId(templateId) {
  if (templateId >= 0) setObjectName(QString::number(templateId));
}
