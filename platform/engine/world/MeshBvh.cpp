#include "platform/engine/world/MeshBvh.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <unordered_map>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/engine/core/GlmMath.h"
#include "platform/engine/world/Mesh.h"

namespace wl {

struct MeshBvh::Prim {
    glm::vec3 min, max, centroid;
    uint32_t triangle;  // into the triangles kept
};

namespace {

constexpr uint32_t kMinLeaf = 4;  // never split below this
constexpr uint32_t kMaxLeaf = 8;  // always split above this
constexpr int kBins = 12;
// Barycentric slack: a ray through a shared edge or corner meets one of its triangles instead
// of slipping between them by rounding.
constexpr float kEdge = 1e-5f;
constexpr float kSlabSlack = 1 + 4e-7f;

// Half the surface area: the chance, up to a factor, that a ray through the parent meets it.
float Area(glm::vec3 min, glm::vec3 max) {
    const glm::vec3 e = max - min;
    return e.x * e.y + e.y * e.z + e.z * e.x;
}

// Prims falling into one slice of an axis, or several slices merged.
struct Bin {
    uint32_t count = 0;
    glm::vec3 min{INFINITY}, max{-INFINITY};
    template <class P>
    void Add(const P& p) {
        ++count;
        min = glm::min(min, p.min);
        max = glm::max(max, p.max);
    }
    void Merge(const Bin& b) {
        count += b.count;
        min = glm::min(min, b.min);
        max = glm::max(max, b.max);
    }
    float Cost() const { return count ? Area(min, max) * float(count) : 0.f; }
};

int BinOf(float c, float lo, float scale) {
    return std::min(kBins - 1, static_cast<int>((c - lo) * scale));
}

// Where the ray is inside the box, clipped to [0, far]; false when it never is. inv holds no
// infinities (see Raycast), so no product is 0 × ∞. The exit is moved out by the rounding the
// three operations may make, so a ray that grazes a box at a corner of its triangles gets in.
inline bool Slab(glm::vec3 min, glm::vec3 max, glm::vec3 o, glm::vec3 inv, float far,
                 float& enter) {
    const glm::vec3 t1 = (min - o) * inv, t2 = (max - o) * inv;
    const glm::vec3 lo = glm::min(t1, t2), hi = glm::max(t1, t2);
    enter = std::max(std::max(lo.x, lo.y), std::max(lo.z, 0.f));
    const float exit = std::min(std::min(hi.x, hi.y), std::min(hi.z, far));
    return enter <= exit * kSlabSlack;
}

}  // namespace

MeshBvh::MeshBvh(const Mesh& mesh) : meshId_(mesh.id()), revision_(mesh.revision()) {
    const auto& p = mesh.positions;
    const auto& idx = mesh.indices;
    std::vector<Prim> prims;
    prims.reserve(idx.size() / 3);
    triangles_.reserve(idx.size() / 3);
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        if (idx[i] >= p.size() || idx[i + 1] >= p.size() || idx[i + 2] >= p.size()) continue;
        const glm::vec3 a = p[idx[i]], b = p[idx[i + 1]], c = p[idx[i + 2]];
        if (!GlmMath::IsFinite(a) || !GlmMath::IsFinite(b) || !GlmMath::IsFinite(c)) continue;
        const glm::vec3 n = glm::cross(b - a, c - a);
        if (!(glm::dot(n, n) > 0) || !GlmMath::IsFinite(n)) continue;
        const auto kept = static_cast<uint32_t>(triangles_.size());
        triangles_.push_back({a, b - a, c - a, static_cast<uint32_t>(i / 3)});
        const glm::vec3 lo = glm::min(a, glm::min(b, c)), hi = glm::max(a, glm::max(b, c));
        prims.push_back({lo, hi, (lo + hi) * 0.5f, kept});
    }
    if (!prims.empty()) Build(prims);
}

void MeshBvh::Build(std::vector<Prim>& prims) {
    struct Job {
        uint32_t node, begin, end;
        int depth;
    };
    nodes_.reserve(prims.size() / 2 + 1);
    nodes_.push_back({});
    std::vector<Job> jobs{{0, 0, static_cast<uint32_t>(prims.size()), 0}};
    while (!jobs.empty()) {
        const Job job = jobs.back();
        jobs.pop_back();
        depth_ = std::max(depth_, job.depth + 1);
        Node node{glm::vec3(INFINITY), job.begin, glm::vec3(-INFINITY), job.end - job.begin};
        for (uint32_t i = job.begin; i < job.end; ++i) {
            node.min = glm::min(node.min, prims[i].min);
            node.max = glm::max(node.max, prims[i].max);
        }
        const uint32_t mid = node.count <= kMinLeaf
                                 ? job.begin
                                 : SplitPoint(prims, job.begin, job.end, job.depth, node);
        if (mid != job.begin && mid != job.end) {
            node.start = static_cast<uint32_t>(nodes_.size());
            node.count = 0;
            nodes_.push_back({});
            nodes_.push_back({});
            jobs.push_back({node.start, job.begin, mid, job.depth + 1});
            jobs.push_back({node.start + 1, mid, job.end, job.depth + 1});
        }
        nodes_[job.node] = node;
    }
    // Leaves index the triangles in the order the build left the prims in.
    std::vector<Triangle> ordered;
    ordered.reserve(prims.size());
    for (const Prim& prim : prims) ordered.push_back(triangles_[prim.triangle]);
    triangles_ = std::move(ordered);
}

// Binned surface-area heuristic along the centroids' longest axis (the other two axes cost
// half again as much build time for a tree barely better); halves by centroid past
// kSahDepth or when every centroid is one point. begin (no split) when a leaf is cheaper.
uint32_t MeshBvh::SplitPoint(std::vector<Prim>& prims, uint32_t begin, uint32_t end, int depth,
                             const Node& node) const {
    glm::vec3 cmin(INFINITY), cmax(-INFINITY);
    for (uint32_t i = begin; i < end; ++i) {
        cmin = glm::min(cmin, prims[i].centroid);
        cmax = glm::max(cmax, prims[i].centroid);
    }
    const glm::vec3 extent = cmax - cmin;
    const int axis = extent.x >= extent.y && extent.x >= extent.z ? 0 : extent.y >= extent.z ? 1 : 2;
    const auto first = prims.begin() + begin, last = prims.begin() + end;
    if (depth >= kSahDepth || !(extent[axis] > 0)) {
        const auto mid = first + (end - begin) / 2;
        std::nth_element(first, mid, last, [axis](const Prim& a, const Prim& b) {
            return a.centroid[axis] < b.centroid[axis];
        });
        return static_cast<uint32_t>(mid - prims.begin());
    }
    const float scale = kBins / extent[axis];
    Bin bins[kBins];
    for (uint32_t i = begin; i < end; ++i)
        bins[BinOf(prims[i].centroid[axis], cmin[axis], scale)].Add(prims[i]);
    // Split k puts bins [0, k) left and [k, kBins) right; the first and last bins hold the
    // extreme centroids, so every split has prims on both sides.
    float rightCost[kBins] = {};
    Bin right;
    for (int k = kBins - 1; k > 0; --k) {
        right.Merge(bins[k]);
        rightCost[k] = right.Cost();
    }
    float bestCost = INFINITY;
    int bestSplit = 1;
    Bin left;
    for (int k = 1; k < kBins; ++k) {
        left.Merge(bins[k - 1]);
        const float cost = left.Cost() + rightCost[k];
        if (cost < bestCost) bestCost = cost, bestSplit = k;
    }
    // A step down costs about as much as one triangle test.
    const float area = Area(node.min, node.max);
    if (node.count <= kMaxLeaf && area + bestCost >= area * float(node.count)) return begin;
    const auto mid = std::partition(first, last, [&](const Prim& p) {
        return BinOf(p.centroid[axis], cmin[axis], scale) < bestSplit;
    });
    return static_cast<uint32_t>(mid - prims.begin());
}

bool MeshBvh::Matches(const Mesh& mesh) const {
    return meshId_ == mesh.id() && revision_ == mesh.revision();
}

bool MeshBvh::Bounds(glm::vec3& min, glm::vec3& max) const {
    if (nodes_.empty()) return false;
    min = nodes_[0].min;
    max = nodes_[0].max;
    return true;
}

bool MeshBvh::Raycast(glm::vec3 o, glm::vec3 d, float maxDistance, Hit& hit) const {
    if (nodes_.empty() || !(maxDistance >= 0)) return false;
    // A zero component becomes a tiny one: slabs then need no case for 0 × ∞.
    glm::vec3 inv;
    for (int i = 0; i < 3; ++i)
        inv[i] = 1.f / (std::fabs(d[i]) > 1e-30f ? d[i] : std::copysign(1e-30f, d[i]));
    float best = maxDistance;
    const Triangle* bestTriangle = nullptr;
    struct Pending {
        uint32_t node;
        float enter;
    };
    Pending stack[kStackSize];
    int top = 0;
    float enter;
    if (!Slab(nodes_[0].min, nodes_[0].max, o, inv, best, enter)) return false;
    uint32_t current = 0;
    for (;;) {
        const Node& n = nodes_[current];
        if (n.count) {
            // Möller–Trumbore, either winding.
            for (uint32_t i = n.start; i < n.start + n.count; ++i) {
                const Triangle& t = triangles_[i];
                const glm::vec3 p = glm::cross(d, t.ac);
                const float det = glm::dot(t.ab, p);
                if (det == 0) continue;
                const float invDet = 1.f / det;
                const glm::vec3 s = o - t.a;
                const float u = glm::dot(s, p) * invDet;
                if (u < -kEdge || u > 1 + kEdge) continue;
                const glm::vec3 q = glm::cross(s, t.ab);
                const float v = glm::dot(d, q) * invDet;
                if (v < -kEdge || u + v > 1 + kEdge) continue;
                const float dist = glm::dot(t.ac, q) * invDet;
                if (dist >= 0 && dist <= best) best = dist, bestTriangle = &t;
            }
        } else {
            const uint32_t left = n.start, right = n.start + 1;
            float tl, tr;
            const bool hl = Slab(nodes_[left].min, nodes_[left].max, o, inv, best, tl);
            const bool hr = Slab(nodes_[right].min, nodes_[right].max, o, inv, best, tr);
            if (hl && hr) {
                const bool leftFirst = tl <= tr;
                stack[top++] = {leftFirst ? right : left, leftFirst ? tr : tl};
                current = leftFirst ? left : right;
                continue;
            }
            if (hl || hr) {
                current = hl ? left : right;
                continue;
            }
        }
        // The nearest box still waiting that could hold something nearer.
        while (top > 0 && stack[top - 1].enter > best) --top;
        if (top == 0) break;
        current = stack[--top].node;
    }
    if (!bestTriangle) return false;
    hit.distance = best;
    hit.triangle = bestTriangle->index;
    hit.normal = glm::cross(bestTriangle->ab, bestTriangle->ac);
    return true;
}

std::shared_ptr<const MeshBvh> MeshBvh::Of(const Mesh& mesh) {
    // Weak entries: a tree lives as long as a collider holds it.
    static std::mutex mutex;
    static std::unordered_map<uint64_t, std::weak_ptr<const MeshBvh>> trees;
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto it = trees.find(mesh.id());
        if (it != trees.end())
            if (auto tree = it->second.lock(); tree && tree->Matches(mesh)) return tree;
    }
    auto tree = std::make_shared<const MeshBvh>(mesh);
    std::lock_guard<std::mutex> lock(mutex);
    std::erase_if(trees, [](const auto& entry) { return entry.second.expired(); });
    trees[mesh.id()] = tree;
    return tree;
}

}  // namespace wl
