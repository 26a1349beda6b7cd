#pragma once

#include <memory>

// The life of one record object, for the objects that refer to it without owning it. Each
// record object has its own: a copy is a new record, an assignment changes the record's
// content but not the record, so neither takes the other's life over. The life ends with the
// object.
class ZivotZaznamu
{
public:
    ZivotZaznamu() = default;
    ZivotZaznamu(const ZivotZaznamu&) {}
    ZivotZaznamu& operator=(const ZivotZaznamu&) { return *this; }

    // Made when the first reference asks for it.
    std::weak_ptr<const void> Sleduj() const
    {
        if (!m_zivot)
            m_zivot = std::make_shared<char>();
        return m_zivot;
    }

private:
    mutable std::shared_ptr<const void> m_zivot;
};

// A reference to a record that another list owns: it reads as null once the record is gone,
// so that the referring object never reaches freed memory. T gives its life by
// `GetZivot()`.
template <class T> class VazbaZaznamu
{
public:
    VazbaZaznamu() = default;
    VazbaZaznamu(T* zaznam) { *this = zaznam; }
    VazbaZaznamu& operator=(T* zaznam)
    {
        m_zaznam = zaznam;
        m_zivot = zaznam ? zaznam->GetZivot().Sleduj() : std::weak_ptr<const void>();
        return *this;
    }

    T* get() const { return m_zivot.expired() ? nullptr : m_zaznam; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    // The record was referred to and is gone.
    bool IsZanikly() const { return m_zaznam != nullptr && m_zivot.expired(); }

private:
    T* m_zaznam = nullptr;
    std::weak_ptr<const void> m_zivot;
};
