/*
 * Reads calls from scene JSON and runs them later by name. Reading checks class and operation
 * against the registry and stores the call at once, but leaves its object references to a deferred
 * step. Invoke runs the stored calls in order, then the listeners, and passes over a call whose
 * target is gone.
 */
#include "platform/engine/core/ActionList.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"

namespace wl {

void ActionList::Invoke() const {
    // Both lists are copied so that a call may add or clear calls on this same list without
    // disturbing the loops; what it adds first runs at the next Invoke.
    auto persistent = persistent_;
    auto listeners = listeners_;
    for (auto& p : persistent) {
        GameObject* go = p.target.Get();
        if (!go) continue;
        Component* c = go->GetComponentByName(p.component);
        if (!c) {
            Log::Error("{0} has no component {1} for '{2}'", go->name, p.component, p.operation);
            continue;
        }
        Arg arg = p.arg;
        // A call read from a scene stores a null object in arg and the real one in argObject, so
        // the pointer is taken from the handle at each call.
        if (arg.kind == Arg::Kind::Object) arg.object = p.argObject.Get();
        Registry::Instance().Call(*c, p.operation, arg);
    }
    for (auto& l : listeners) l();
}

void FieldCodec<ActionList>::Read(ActionList& out, const nlohmann::json& j, SceneContext& ctx,
                                  const std::string& f) {
    if (!j.is_array()) return codec::BadValue(ctx, f, "an array of calls", j);
    for (const auto& e : j) {
        if (!e.is_object() || !e.contains("target") || !e.value("component", "").size() ||
            !e.value("op", "").size()) {
            codec::BadValue(ctx, f, "{target, component, op}", e);
            continue;
        }
        std::string cls = e["component"].get<std::string>();
        std::string op = e["op"].get<std::string>();
        if (!Registry::Instance().Find(cls)) {
            ctx.Error("field '" + f + "': unknown class '" + cls + "'");
            continue;
        }
        if (!Registry::Instance().FindOperation(cls, op)) {
            ctx.Error("field '" + f + "': " + cls + " has no operation '" + op + "'");
            continue;
        }
        ActionList::PersistentCall call;
        call.component = cls;
        call.operation = op;
        if (e.contains("arg")) {
            const auto& a = e["arg"];
            int i = 0;
            float x = 0;
            // The JSON type decides the kind: 3 becomes an Int and 3.0 a Float, while null counts
            // as no argument. An integer that ReadNumber refuses matches no later branch and drops
            // the call as a bad value.
            if (a.is_string()) call.arg = Arg::Text(a.get<std::string>());
            else if (a.is_number_integer() && codec::ReadNumber(a, i)) call.arg = Arg::Int(i);
            else if (a.is_number_float() && codec::ReadNumber(a, x)) call.arg = Arg::Float(x);
            else if (a.is_object() && a.size() == 1 && a.contains("ref")) call.arg = Arg::Obj(nullptr);
            else if (!a.is_null()) {
                codec::BadValue(ctx, f + ".arg", "a text, an integer, a number or {ref}", a);
                continue;
            }
        }
        nlohmann::json target = e["target"];
        nlohmann::json argRef = call.arg.kind == Arg::Kind::Object ? e["arg"] : nlohmann::json();
        // The deferred step keeps an index because a later AddPersistent may reallocate the vector
        // and invalidate references. The list itself is captured by reference, so it must stay in
        // place until that step has run.
        size_t index = out.persistent().size();
        out.AddPersistent(call);
        ctx.Defer([&out, index, target, argRef, &ctx, f] {
            ActionList::PersistentCall& call = out.persistentAt(index);
            call.target = codec::ObjectRefOrNull(target, ctx, f);
            if (!argRef.is_null()) call.argObject = codec::ObjectRefOrNull(argRef, ctx, f + ".arg");
        });
    }
}

}  // namespace wl
