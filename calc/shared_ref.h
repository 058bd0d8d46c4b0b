#pragma once

#include <cstdint>

class CPaymentResult;

// Reference-counted handle to a heap result record. Handles are constructed,
// copied and destroyed, never assigned to one another.
class CSharedRef {
public:
    // Takes ownership of a freshly allocated record. If the counter cannot be
    // allocated the record is destroyed before the failure propagates.
    explicit CSharedRef(CPaymentResult* pObject);
    CSharedRef(const CSharedRef& other);
    CSharedRef& operator=(const CSharedRef&) = delete;
    ~CSharedRef();

    CPaymentResult* operator->() const { return m_pObject; }
    CPaymentResult& operator*() const { return *m_pObject; }
    CPaymentResult* Get() const { return m_pObject; }
    std::int32_t UseCount() const { return *m_pCount; }

private:
    CPaymentResult* m_pObject;
    std::int32_t* m_pCount;
};
