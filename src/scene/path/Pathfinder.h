#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "scene/path/Node.h"
#include "scene/path/PathCell.h"
#include "scene/path/WalkGridBake.h"

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>

namespace engine {
class Collider;
}

namespace Zelk {

class PathData;

/// One search record: a cell that a search has reached, and how.
class WalkNode {
public:
    void Reset(int id, WalkNode* from);

    // The link comes first and the flag last, so that a record takes half a cache line. Its entry's place in the
    // heap sits apart, in a dense array, so that the heap's sift loops touch four bytes and not a record.
    WalkNode* parent = nullptr;
    int ID = 0;
    int F = 0;
    int H = 0;
    int G = 0;
    bool diagonal = false;
};

/// An entry of the searches' heap.
struct NodeSearch {
    int id = 0;
    int f = 0;
};

/// The walk grid of a level, and the searches over it.
///
/// Cell (0, 0) covers world X and Z from 0 to `CellSize`; columns run along X and rows along Z. The searches share one
/// set of records, so the frontier of the last search stays readable until the next one starts.
class Pathfinder : public engine::Component {
public:
    static constexpr float CellSize = 2.0f;

    static void Describe(engine::Type<Pathfinder>& type);

    /// The grid that woke last; null once it is destroyed. It cannot be assigned.
    static Ref<Pathfinder> Instance();
    /// Forgets the instance.
    static void ResetProcessState();

    /// The grid's own cells, in index order.
    std::span<Node> GetMap() { return Map; }
    /// In cells.
    int Width() const { return _width; }
    int Height() const { return _height; }
    int GetIndex(int x, int y) const { return y + x * _height; }
    /// Not clamped to the grid.
    static PathCell GetCell(const Vector3& position);
    static Vector2 GetPostionByCell(int x, int y);

    /// Null off the grid.
    Node* FindNode(const Vector3& position);
    Node* FindNodeByCell(int x, int y);
    Node* FindNodeByID(int id);
    /// -1 off the grid.
    int FindNodeIDByCell(int x, int y) const;
    /// Never null. A grid that has not been enabled yet has no cells: it answers, for the clamped cell, one where
    /// nobody can walk or stand, and forgets what is written into it.
    Node* FindNodeByCellClamped(int x, int y);
    Node* FindAnyNode(const Vector3& position);

    /// Whether a character may step from one cell to the next, by the heights of their ground.
    bool CheckClimbFalldownLimits(const Node& current, const Node& next) const;

    /// Gives the cells under the collider the walkable state, and appends their indices to `lockCells`.
    void LockByCollider(engine::Collider& collider, bool walkable, std::vector<int>& lockCells);
    void LockByCellList(const std::vector<int>& cells, bool walkable);
    void ResetBusy();

    /// In cells: x, y, width, height.
    const engine::Rect& MapOutRect() const { return _overrideOutMapRect; }
    bool EnableOutMap() const { return _enableOutMap; }
    /// Null when the level has no costs, or none that fit the grid.
    const PathData* GetPathData() const;

    /// Takes a grid, as a level's data or a bake gives it, and makes it ready as enabling would.
    void SetGrid(int width, int height, std::vector<Node> map);
    void SetPathData(Shared<PathData> costs);
    /// The grid as a level carries it: the fields of this component that a bake decides.
    Json WriteGrid() const;

    using PathHandler = Action<const std::vector<Node>&>;

    /// Searches from the destination back to the walker, and hands the path (empty when there is none) to `callback`
    /// before it returns. A destination that cannot be stood on is moved to the nearest walkable cell around it.
    void FindPath(int pathId, const Vector3& startPoint, const Vector3& endPoint, const PathHandler& callback,
                  bool diagonal, bool bypass, bool useMapCost);
    /// 1 a straight and 2 a diagonal step; -1 for no path or an end that cannot be stood on, -2 once `maxRange`
    /// records have been taken out. `cache`, when given, learns the cost to each cell of the path it has not yet seen.
    int FindPathCost(int pathId, int x, int y, int ex, int ey, int maxRange, std::unordered_map<int, int>* cache,
                     bool useMapCost);
    /// The end cell that is cheapest to reach from the start, or null.
    Node* FindPathDijkstra(int pathId, const Vector3& startPoint, std::span<Node* const> endNodes, bool diagonal,
                           bool bypass, bool useMapCost);
    /// The cell nearest to the start that is not among `avoid`; null when the start itself is not among them.
    Node* FindFirstFree(int pathId, const Vector3& startPoint, std::span<Node* const> avoid, bool diagonal, bool bypass,
                        bool useMapCost);
    /// The cell under the point when one may stand there, else the first such cell on the ring at `radius`.
    Node* FindClosestNode(const Vector3& point, int pathId, bool bypass, int radius, bool ownerIsObstacleToo);
    /// The cell under the point when it or a neighbour is walkable.
    Node* CheckClosestNode(const Vector3& point);

    /// The heap as the last search left it.
    const std::vector<NodeSearch>& GetSortedOpenList() const { return sortedOpenList; }
    Node* GetNodeFromOpenList(int id);

    int GetHeuristics(const Node& from, const Node& to) const;

    float MaxFalldownHeight = 1.0f;
    float ClimbLimit = 1.0f;
    int HeuristicAggression = 0;

    bool mByPass = true;
    int mPathId = 0;
    bool MoveDiagonal = true;
    /// Rings that the current `FindPath` has looked at for a destination; 0 between searches.
    int maxSearchRounds = 0;

private:
    enum class Listed : std::uint32_t { None, Open, Closed };

    enum class Goal : std::uint8_t { Target, AnyMarked, FirstUnmarked };
    enum class Estimate : std::uint8_t { ToTarget, None };

    struct Search {
        Goal goal = Goal::Target;
        Estimate estimate = Estimate::ToTarget;
        bool diagonal = true;
        bool useMapCost = false;
        /// `FindPathCost` gives up once it has taken out `budget` records that are not its goal.
        bool bounded = false;
        int budget = 0;
    };

    enum class Outcome : std::uint8_t { Reached, Exhausted, OverBudget };

    /// What every step of one search reads and nothing in the search changes, held where the steps find it at once.
    struct Expansion {
        const Node* cells = nullptr;
        const std::uint8_t* costs = nullptr;
        std::uint32_t openWord = 0;
        std::uint32_t closedWord = 0;
        int pathId = 0;
        bool bypass = true;
        bool estimate = true;
        float climbLimit = 1;
        float falldown = 1;
        float scale = 1;
        /// The scale when it is a whole number that keeps every estimate exact; 0 otherwise.
        int wholeScale = 0;
        int endX = 0;
        int endY = 0;
    };

    void OnCreate() override;
    void OnEnable() override;

    void CreateMap();
    bool TakeAuthoredMap();
    void PublishMapOutRect();

    // The search, in PathSearch.cpp.
    void AllocateSearchArrays();
    void BeginSearch(const Node& root);
    Outcome RunSearch(const Search& search);
    bool IsGoal(const Search& search, const WalkNode& record) const;
    Expansion BeginExpansion(const Search& search) const;
    /// The eight cells around the current record, row by row; a search without estimates gives each an H of 0.
    void NeighbourCheck(const Expansion& step);
    /// The four cells that share its row or column.
    void NonDiagonalNeighborCheck(const Expansion& step);
    void OpenNeighbour(const Expansion& step, const Node& current, int x, int y, bool diagonal);
    void OpenCell(const Expansion& step, const Node& current, int id, bool diagonal);
    float EstimateScale() const;
    static int EstimateBetween(float scale, const Node& from, const Node& to);
    Listed ListedOf(int id) const;
    void SetListed(int id, Listed listed);
    void MarkCells(std::span<Node* const> nodes);
    bool IsMarked(int id) const;
    void SetStartAndEndNode(const Vector3& startPoint, const Vector3& endPoint);
    bool FindEndNode(const Vector3& endPoint);
    /// The walkable cells on the ring at `radius`: the one nearest the walker, the earliest of equals, becomes `best`.
    void EndNodeNeighbourCheck(PathCell centre, int radius, Node*& best, int& bestEstimate);
    std::vector<Node> BuildPath(const WalkNode& goal) const;
    int CountPathCost(const WalkNode& goal, std::unordered_map<int, int>* cache) const;

    // The binary heap over `sortedOpenList`.
    void BHInsertNode(NodeSearch entry);
    int BHGetLowest();
    void BHSortNode(int id, int f);
    /// Moves `entry`, meant for `position`, up to its place.
    void MoveUp(int position, NodeSearch entry);

    std::vector<Node> Map;
    /// The answer of the clamped lookups while there are no cells.
    Node _noCell;
    int _width = 1;
    int _height = 1;
    Shared<PathData> _pathData;
    std::vector<std::string> DisallowedTags;
    std::vector<std::string> IgnoreTags;
    bool _enableOutMap = true;
    bool _overrideOutMap = false;
    engine::Rect _overrideOutMapRect;
    /// How to make the grid from the level's colliders when the level brings none.
    std::optional<WalkGridBake> _bake;

    // Each cell has room for the one record that a search can give it, so no search takes memory. Whether the record
    // is open or closed sits apart, in a word that also names the search: words of older searches read as not
    // listed, so starting a search costs nothing however large the grid is, and the test stays in a small array.
    /// The search arrays fit the cells; until the grid is first enabled no search runs.
    bool _mapReady = false;
    std::vector<WalkNode> _records;
    std::vector<std::uint32_t> _listing;
    /// Each open record's place in the heap.
    std::vector<int> _heapPlace;
    std::uint32_t _search = 0;
    std::vector<std::uint32_t> _marks;
    std::uint32_t _marking = 0;
    float _estimateScale = 1;
    Node* startNode = nullptr;
    Node* endNode = nullptr;
    WalkNode* currentNode = nullptr;
    std::vector<NodeSearch> sortedOpenList;
};

/// Keeps characters off the cells under its object's collider, such as a parked vehicle or a barricade.
class PathBlocker : public engine::Component {
public:
    static void Describe(engine::Type<PathBlocker>& type);

    /// Once: needs a grid and a collider.
    void Lock();
    void Unlock();

    bool cellOnEnable = false;
    bool unCellOnDisable = false;

private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    bool _lock = false;
    std::vector<int> _lockCells;
};

/// The cells of a passage such as a door, each marked by an object.
class PathPoints : public engine::Component {
public:
    static void Describe(engine::Type<PathPoints>& type);

    /// A closed passage is lockable: paths cross it, but nobody is placed there.
    void Lock(bool value);
    /// False while anyone stands in the passage.
    bool CanLock() const;
    /// Whether the point lies in one of the passage's cells.
    bool In(const Vector3& point) const;

    std::vector<Ref<SceneObject>> Points;
};

/// The spots from which a character uses an object; a door that is open has others.
class PlacePoints : public engine::Component {
public:
    static void Describe(engine::Type<PlacePoints>& type);

    /// Of the alternative set when `alt` is asked for and it has any, else of the first.
    int Count(bool alt) const;
    /// Null for an index out of range.
    Ref<SceneObject> Get(int index, bool alt) const;
    /// The nearest spot on walkable ground; the one spot when there is only one; this object when none will do.
    Ref<SceneObject> GetNearest(const Vector3& point, bool alt) const;

    std::vector<Ref<SceneObject>> _points;
    std::vector<Ref<SceneObject>> _altPoints;

private:
    const std::vector<Ref<SceneObject>>& Chosen(bool alt) const;
};

} // namespace Zelk
