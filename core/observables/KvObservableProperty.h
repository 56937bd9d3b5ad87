#pragma once

#include <memory>
#include <utility>

#include "core/observables/KvObservable.h"

// A value that notifies three observables when it changes. Copies share the observables but keep
// their own value.
template <class T>
struct KvObservableProperty {
    KvObservableProperty() = default;
    explicit KvObservableProperty(T value) : _value(std::move(value)) {}
    KvObservableProperty(std::shared_ptr<KvObservable<>> onValueChanged,
                         std::shared_ptr<KvObservable<T>> onValueChangedTo,
                         std::shared_ptr<KvObservable<T, T>> onValueChangedFromTo)
        : OnValueChanged_(std::move(onValueChanged)),
          OnValueChangedTo_(std::move(onValueChangedTo)),
          OnValueChangedFromTo_(std::move(onValueChangedFromTo)) {}

    const T& Value() const { return _value; }

    // Stores `value`; when it differs from the old one, fires (), (new), then (old, new).
    void SetValue(T value) {
        T old = std::exchange(_value, value);
        if (old == value) return;
        if (OnValueChanged_) OnValueChanged_->Invoke();
        if (OnValueChangedTo_) OnValueChangedTo_->Invoke(value);
        if (OnValueChangedFromTo_) OnValueChangedFromTo_->Invoke(old, value);
    }

    const std::shared_ptr<KvObservable<>>& OnValueChanged() const { return OnValueChanged_; }
    const std::shared_ptr<KvObservable<T>>& OnValueChangedTo() const { return OnValueChangedTo_; }
    const std::shared_ptr<KvObservable<T, T>>& OnValueChangedFromTo() const { return OnValueChangedFromTo_; }

private:
    T _value{};
    std::shared_ptr<KvObservable<>> OnValueChanged_;
    std::shared_ptr<KvObservable<T>> OnValueChangedTo_;
    std::shared_ptr<KvObservable<T, T>> OnValueChangedFromTo_;
};
