#include "platform/engine/core/ActionList.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"

namespace wl {

void ActionList::Invoke() const {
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
        Registry::Instance().Call(*c, p.operation, p.arg);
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
            if (a.is_string()) call.arg = Arg::Text(a.get<std::string>());
            else if (a.is_number_integer() && codec::ReadNumber(a, i)) call.arg = Arg::Int(i);
            else if (a.is_number_float() && codec::ReadNumber(a, x)) call.arg = Arg::Float(x);
            else if (!a.is_null()) {
                codec::BadValue(ctx, f + ".arg", "a text, an integer or a number", a);
                continue;
            }
        }
        nlohmann::json target = e["target"];
        size_t index = out.persistent().size();
        out.AddPersistent(call);
        ctx.Defer([&out, index, target, &ctx, f] {
            out.persistentAt(index).target = codec::ObjectRefOrNull(target, ctx, f);
        });
    }
}

}  // namespace wl
