#pragma once

#include "host/process_variables.h"

#include <quorant/process_variable_store.h>

#include <memory>

namespace quorant {

// The control's process-variable access object over a store that the
// embedding application shares.
class ProcessVariableAccess final : public ProcessVariables {
public:
    explicit ProcessVariableAccess(std::shared_ptr<ProcessVariableStore> store) : store_(std::move(store)) {}

    void write(const std::wstring& name, const Variant& value) override { store_->write(name, value); }
    Variant read(const std::wstring& name) override { return store_->read(name); }

private:
    std::shared_ptr<ProcessVariableStore> store_;
};

} // namespace quorant
