#pragma once
// A global reference to a long-lived object that the opening routine creates and a restart
// replaces. It owns the object. Reaching through an empty reference raises NilObjectException,
// as using a nil object does everywhere in the editor, so a failed start-up never crashes.
//
//   if (Declaration_Module::MtnOBJ) ...        // is there a store?
//   Declaration_Module::MtnOBJ().Prg[...]       // the object (raises when absent)
//   Declaration_Module::MtnOBJ->Prg[...]        // the same (also *MtnOBJ)
//
// The class of the object may be incomplete where the reference is declared: only reset()
// needs the whole class.
#include "platform/Exceptions.h"

#include <memory>
#include <utility>

template <class T>
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(const ObjectRef&) = delete;
    ObjectRef& operator=(const ObjectRef&) = delete;
    ~ObjectRef() { clear(); }

    T& operator()() const
    {
        if (!ptr_)
            throw platform::NilObjectException("object not created");
        return *ptr_;
    }
    T* operator->() const { return &(*this)(); }
    T& operator*() const { return (*this)(); }
    explicit operator bool() const { return ptr_ != nullptr; }
    T* get() const { return ptr_; }

    // Puts a new object in place of the old one (which is destroyed).
    void reset(std::unique_ptr<T> obj)
    {
        clear();
        if (obj) {
            deleter_ = [](T* p) { delete p; };
            ptr_ = obj.release();
        }
    }
    // Makes the object with its constructor's arguments; returns it.
    template <class... Args>
    T& create(Args&&... args)
    {
        reset(std::make_unique<T>(std::forward<Args>(args)...));
        return *ptr_;
    }
    void clear()
    {
        T* old = ptr_;
        ptr_ = nullptr;
        if (old)
            deleter_(old);
    }

    // Two references trade their objects (each object stays as it is, only its place changes).
    friend void swap(ObjectRef& a, ObjectRef& b) noexcept
    {
        std::swap(a.ptr_, b.ptr_);
        std::swap(a.deleter_, b.deleter_);
    }

private:
    T* ptr_ = nullptr;
    void (*deleter_)(T*) = nullptr;
};
