#pragma once

#include <string>

namespace engine::sdk {

// Result of a client's dependency check; 0 means the client can be used.
enum class DependencyStatus : int { Available = 0, Unavailable = 7 };

// How an asynchronous call ended.
enum class TaskStatus { Completed, Faulted, Canceled };
struct TaskResult {
    TaskStatus status = TaskStatus::Completed;
    std::string error;
    bool IsCompleted() const { return status == TaskStatus::Completed; }
    bool IsFaulted() const { return status == TaskStatus::Faulted; }
    bool IsCanceled() const { return status == TaskStatus::Canceled; }
};

}  // namespace engine::sdk
