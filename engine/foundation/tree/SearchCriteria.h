// A criterion under which a candidate object matches a target object, with a
// search direction (1 forwards, 0 backwards).
#pragma once

class IQelLibEditableObject;

class IQelLibSearchCriteria {
 public:
  explicit IQelLibSearchCriteria(int direction = 1) : m_nDirection(direction) {}
  IQelLibSearchCriteria(const IQelLibSearchCriteria&) = default;
  IQelLibSearchCriteria& operator=(const IQelLibSearchCriteria&) = default;
  virtual ~IQelLibSearchCriteria() = default;

  // A new criterion of the same class and direction, owned by the caller.
  virtual IQelLibSearchCriteria* Clone() const = 0;
  virtual int Equals(const IQelLibEditableObject* target,
                     const IQelLibEditableObject* candidate) const = 0;

  int IsForward() const { return m_nDirection == 1; }
  int IsReverse() const { return m_nDirection == 0; }
  void SetFoward() { m_nDirection = 1; }
  void SetReverse() { m_nDirection = 0; }

 private:
  int m_nDirection;
};
