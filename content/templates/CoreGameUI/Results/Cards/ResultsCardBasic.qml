import Plumtide.Kit

ResultsCard { color: Theme.action }
