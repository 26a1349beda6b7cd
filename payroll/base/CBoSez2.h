#pragma once

#include <list>
#include <memory>
#include <set>

// An ordered list of elements with a key index beside it. The elements stay in the order of
// their keys (the element type's `IsAfter`); the index holds one key object per element,
// owns it and finds the element by it. Elements never move in memory while listed.
template <class T> class CBoSez2
{
public:
    using iterator = typename std::list<T>::iterator;
    using const_iterator = typename std::list<T>::const_iterator;

    // A key of the index: points at its element.
    class Klic
    {
    public:
        explicit Klic(iterator prvek) : m_prvek(prvek) {}
        virtual ~Klic() = default;
        iterator GetPrvek() const { return m_prvek; }

    private:
        iterator m_prvek;
    };

    CBoSez2() = default;
    CBoSez2(const CBoSez2&) = delete;
    CBoSez2& operator=(const CBoSez2&) = delete;

    // Inserts a copy before the first element that sorts after it; when the element just
    // before that place has an equal key, that element's position is returned and nothing is
    // inserted.
    iterator Insert(const T& prvek)
    {
        iterator pozice = m_prvky.begin();
        while (pozice != m_prvky.end() && !pozice->IsAfter(prvek))
            ++pozice;
        if (pozice != m_prvky.begin()) {
            iterator predchozi = std::prev(pozice);
            if (predchozi->IsEqual(prvek))
                return predchozi;
        }
        iterator novy = m_prvky.insert(pozice, prvek);
        m_index.insert(std::make_unique<Klic>(novy));
        return novy;
    }

    // Removes the element with its index entry.
    void Erase(iterator pozice)
    {
        for (auto klic = m_index.begin(); klic != m_index.end(); ++klic) {
            if ((*klic)->GetPrvek() == pozice) {
                m_index.erase(klic);
                break;
            }
        }
        m_prvky.erase(pozice);
    }
    void Clear()
    {
        m_index.clear();
        m_prvky.clear();
    }
    // Becomes a copy of the other list, element by element in its order.
    void Assign(const CBoSez2& jiny)
    {
        Clear();
        for (const T& prvek : jiny.m_prvky)
            Insert(prvek);
    }

    std::size_t GetCount() const { return m_prvky.size(); }
    bool IsEmpty() const { return m_prvky.empty(); }
    std::size_t GetKlicu() const { return m_index.size(); }
    iterator begin() { return m_prvky.begin(); }
    iterator end() { return m_prvky.end(); }
    const_iterator begin() const { return m_prvky.begin(); }
    const_iterator end() const { return m_prvky.end(); }

    // The element of the key equal to `prvek`, or the end.
    iterator Find(const T& prvek)
    {
        for (const std::unique_ptr<Klic>& klic : m_index) {
            if (klic->GetPrvek()->IsEqual(prvek))
                return klic->GetPrvek();
        }
        return m_prvky.end();
    }

private:
    struct PodleKlice
    {
        using is_transparent = void;
        bool operator()(const std::unique_ptr<Klic>& a, const std::unique_ptr<Klic>& b) const
        {
            return b->GetPrvek()->IsAfter(*a->GetPrvek());
        }
    };

    std::list<T> m_prvky;
    std::multiset<std::unique_ptr<Klic>, PodleKlice> m_index;
};
