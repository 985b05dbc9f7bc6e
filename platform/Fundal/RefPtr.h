/*
 * Counts references inside the object itself: CRefPtr raises the count when it takes an object and
 * lowers it when it lets go. The count starts at zero, so the first CRefPtr becomes the owner.
 * Because the count travels with the object, a raw pointer to a held object can be wrapped again.
 */
#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <utility>

namespace Fundal {

/// A reference count that any thread may change. The last release deletes the object as a T.
template <class T>
class CRefCountedThreadSafe {
public:
    CRefCountedThreadSafe(const CRefCountedThreadSafe&) = delete;
    CRefCountedThreadSafe& operator=(const CRefCountedThreadSafe&) = delete;

    void AddRef() const { ++m_references; }
    void Release() const
    {
        // Decrement and test are one atomic step, so only one of several releasing threads sees
        // zero. Objects of a class derived from T need a virtual destructor in T.
        if (--m_references == 0)
            delete static_cast<const T*>(this);
    }
    bool HasOneRef() const { return m_references == 1; }

protected:
    CRefCountedThreadSafe() = default;
    ~CRefCountedThreadSafe() = default;

private:
    // Mutable, so that a CRefPtr to a const object can count too.
    mutable std::atomic<int> m_references = 0;
};

/// Holds one reference to a CRefCountedThreadSafe object, or nothing.
template <class T>
class CRefPtr {
public:
    CRefPtr() = default;
    CRefPtr(std::nullptr_t) {}
    CRefPtr(T* object)
        : m_pObject(object)
    {
        if (m_pObject)
            m_pObject->AddRef();
    }
    CRefPtr(const CRefPtr& other)
        : CRefPtr(other.m_pObject)
    {
    }
    template <std::derived_from<T> Derived>
    CRefPtr(const CRefPtr<Derived>& other)
        : CRefPtr(other.get())
    {
    }
    // The reference changes hands, so the count stays as it is.
    CRefPtr(CRefPtr&& other) noexcept
        : m_pObject(std::exchange(other.m_pObject, nullptr))
    {
    }
    ~CRefPtr()
    {
        if (m_pObject)
            m_pObject->Release();
    }

    // The parameter is taken by value and carries the old object away after the swap.
    // Self-assignment is harmless: a count of 1 rises to 2 and falls back to 1.
    CRefPtr& operator=(CRefPtr other) noexcept
    {
        std::swap(m_pObject, other.m_pObject);
        return *this;
    }

    T* get() const { return m_pObject; }
    T* operator->() const { return m_pObject; }
    T& operator*() const { return *m_pObject; }
    explicit operator bool() const { return m_pObject != nullptr; }
    bool operator==(const CRefPtr&) const = default;

private:
    T* m_pObject = nullptr;
};

template <class T, class... Args>
CRefPtr<T> MakeRef(Args&&... args)
{
    return new T(std::forward<Args>(args)...);
}

}  // namespace Fundal
