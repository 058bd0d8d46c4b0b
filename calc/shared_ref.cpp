#include "calc/shared_ref.h"

#include "calc/payment_result.h"

CSharedRef::CSharedRef(CPaymentResult* pObject) : m_pObject(pObject), m_pCount(nullptr) {
    try {
        m_pCount = new std::int32_t(1);
    } catch (...) {
        delete pObject;
        throw;
    }
}

CSharedRef::CSharedRef(const CSharedRef& other)
    : m_pObject(other.m_pObject), m_pCount(other.m_pCount) {
    ++*m_pCount;
}

CSharedRef::~CSharedRef() {
    if (--*m_pCount == 0) {
        delete m_pObject;
        delete m_pCount;
    }
}
